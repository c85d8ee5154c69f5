#pragma once

#include <QString>
#include <QVariant>
#include <type_traits>

namespace framework {

// One line of the application log through the process's log writer, with an empty tag:
// PrefixoLog(), one space and the text. Secrets in the text are replaced by markers
// before the line reaches the file. Any thread may call these.
void RegistrarLogDepuracao(const QString& texto);  // only while [CONFIG] Debug is true
void RegistrarLogInfo(const QString& texto);
void RegistrarLogAviso(const QString& texto);
void RegistrarLogErro(const QString& texto);

namespace app_log_detail {
template <typename T>
QString ComoTexto(const T& valor) {
    if constexpr (std::is_same_v<T, bool>) {
        return valor ? QStringLiteral("True") : QStringLiteral("False");
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(valor);
    } else if constexpr (std::is_same_v<T, QVariant>) {
        return valor.toString();
    } else {
        return QString(valor);
    }
}
}  // namespace app_log_detail

// The values take the places %1, %2, ... of the format (each value once; a value that
// itself contains "%1" is not substituted again).
template <typename... Valores>
QString FormatarTextoLog(const QString& formato, const Valores&... valores) {
    if constexpr (sizeof...(Valores) == 0) {
        return formato;
    } else {
        return formato.arg(app_log_detail::ComoTexto(valores)...);
    }
}

template <typename... Valores>
void RegistrarLogInfoFormatado(const QString& formato, const Valores&... valores) {
    RegistrarLogInfo(FormatarTextoLog(formato, valores...));
}

template <typename... Valores>
void RegistrarLogErroFormatado(const QString& formato, const Valores&... valores) {
    RegistrarLogErro(FormatarTextoLog(formato, valores...));
}

}  // namespace framework
