#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

class ImgReward;

// A day tile of the sign-in: the reward of one day of the free or of the video sequence, its claim
// button while it is the next of its kind and today's claim of that kind is still open, and a mark
// once its reward has been taken.
class ImgDaySign final : public engine::BehaviourOf<ImgDaySign> {
public:
    int sign_index = 0;  // free rewards from 0 (day - 1), video rewards from SignTable::kFirstVideo
    engine::Ref<ImgReward> img_reward;
    engine::Ref<engine::GameObject> img_complete;
    engine::Ref<engine::GameObject> btn_sign;
    engine::Ref<engine::GameObject> img_video;

    void init();
    // Reads the reward of tile `index` from the sign table and pictures it.
    void dealReward(int index);
    void btnSign();
    // Grants the reward only while this tile's claim is open, so a second or late report of a watched
    // video pays nothing; the reward, the count and today's flag are saved together.
    void signSuccess();

private:
    bool isVideo() const;
    // The next claim of its kind, and today's claim of that kind not made yet.
    bool canSign() const;
    bool isClaimed() const;
    void grant() const;
    void countClaim() const;

    std::string sign_type;
    std::string sign_info;
};
