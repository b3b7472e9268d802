// Made-up but Italian-looking texts for generated cards: people, places, numbers and clinical
// notes of plausible lengths. The same seed gives the same texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace brevano::bench {

struct Place {
    std::string_view comune;
    std::string_view province;
    std::string_view cap;
};

enum class NoteTopic {
    Vaccinations,
    Conditions,
    Allergies,
    Medicines,
    Operations,
    Prostheses,
    Handicaps,
    Issues,
    Notes
};

class ItalianTexts {
  public:
    explicit ItalianTexts(std::uint32_t seed) : random_(seed) {}

    bool Chance(double probability);
    int Between(int low, int high);
    std::string_view Pick(std::span<const std::string_view> choices);

    std::string_view Surname();
    std::string_view FirstName(bool female);
    const Place& SomePlace();
    std::string Street();
    std::string Date(int fromYear, int toYear);
    std::string Digits(int count);
    std::string Landline();
    std::string Mobile();
    std::string_view Profession();
    std::string_view HealthAuthority();
    std::string_view BloodGroup();
    // Phrases of the topic joined with "; ", between minLength and maxLength bytes of UTF-8.
    std::string Note(NoteTopic topic, std::size_t minLength, std::size_t maxLength);

  private:
    std::mt19937 random_;
};

// The ASCII letters of a name in lower case, for e-mail addresses ("D'Amico" -> "damico").
std::string AsciiLower(std::string_view utf8);

}  // namespace brevano::bench
