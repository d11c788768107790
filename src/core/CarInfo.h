#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A catalogue of cars kept beside the save record; the level driver holds it, no logic reads it.
struct CarInfo {
    struct Car {
        std::string LevelName;
        int32_t carID = 0;
        int32_t carBuyPrice = 0;
        std::vector<int32_t> offers;

        template <class V>
        void Visit(V& v) {
            v("LevelName", LevelName);
            v("carID", carID);
            v("carBuyPrice", carBuyPrice);
            v("offers", offers);
        }
    };

    std::vector<Car> carInfo;

    template <class V>
    void Visit(V& v) {
        v("carInfo", carInfo);
    }
};
