#pragma once

// The base stats of one enemy kind of a battle (a row of its enemy table).
class EnemyData {
public:
    int en_atk = 0;
    int en_hp = 0;
    float speed_min = 0.0f;
    float speed_max = 0.0f;

    // Uniform in [speed_min, speed_max], both ends included.
    float getSpeed() const;
};
