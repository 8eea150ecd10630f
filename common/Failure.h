#pragma once

#include <stdexcept>
#include <string>

// A failure of the program's own error facility: a numeric code and a French description,
// shown by the internal error report of the procedure that traps it.
class Failure : public std::runtime_error {
public:
    Failure(int code, std::string description)
        : std::runtime_error(description), code_(code), description_(std::move(description)) {}

    int Code() const { return code_; }
    const std::string& Description() const { return description_; }

    static Failure TypeMismatch() { return {13, "Incompatibilité de type"}; }
    static Failure Overflow() { return {6, "Dépassement de capacité"}; }
    static Failure InvalidCall() { return {5, "Argument ou appel de procédure incorrect"}; }
    static Failure IndexOutOfRange() { return {9, "L'indice n'appartient pas à la sélection"}; }
    static Failure SettingsWrite() { return {75, "Erreur d'accès au fichier des réglages"}; }

private:
    int code_;
    std::string description_;
};

// A write refused because the player was told when the game started that nothing would be kept:
// the internal error report does not tell it again.
class SettingsNotKept : public Failure {
public:
    SettingsNotKept() : Failure(Failure::SettingsWrite()) {}
};
