/*
 * Carries a failed settings write to its handler as an exception: number, source and description
 * are set at construction and read through getters.
 */
#pragma once
// The one error the program raises: a settings write that failed.
#include <QString>
#include <stdexcept>

class RegistryError : public std::runtime_error {
public:
    static constexpr int WriteFailed = 26001;

    // The description also goes to the base class, so what() returns it as UTF-8.
    RegistryError(int number, const QString& source, const QString& description)
        : std::runtime_error(description.toStdString()),
          m_number(number), m_source(source), m_description(description) {}

    int Number() const { return m_number; }
    QString Source() const { return m_source; }
    QString Description() const { return m_description; }

private:
    int m_number;
    QString m_source;
    QString m_description;
};
