// The drive types (slot 7 value1) by the way they move the craft: 1-4 carry a capacity (wheels,
// tracks), 5-16 are driven by the power plant (11-13 of them sized by a factor), 17-33 are engines
// with a fuel of their own, 34-38 rotors.
#pragma once

namespace motpost {

namespace drive_type {
inline constexpr int capacity_first = 1;
inline constexpr int capacity_last = 4;
inline constexpr int powered_first = 5;
inline constexpr int powered_last = 16;
inline constexpr int sized_first = 11; // the plant's drives whose figures scale with a size factor
inline constexpr int sized_last = 13;
inline constexpr int engine_first = 17;
inline constexpr int engine_last = 33;
inline constexpr int rotor_first = 34;
inline constexpr int rotor_last = 38;
} // namespace drive_type

inline bool has_capacity(int type) {
    return type >= drive_type::capacity_first && type <= drive_type::capacity_last;
}
inline bool is_plant_driven(int type) {
    return type >= drive_type::powered_first && type <= drive_type::powered_last;
}
inline bool is_sized_drive(int type) {
    return type >= drive_type::sized_first && type <= drive_type::sized_last;
}
inline bool is_engine(int type) {
    return type >= drive_type::engine_first && type <= drive_type::engine_last;
}
inline bool is_rotor(int type) {
    return type >= drive_type::rotor_first && type <= drive_type::rotor_last;
}
// Engines and rotors: they burn their own fuel and give the craft its lift.
inline bool has_own_engines(int type) {
    return type > drive_type::powered_last;
}

} // namespace motpost
