#include "framework/messages/core/redacao_diagnostico.h"

#include <QList>
#include <QRegularExpression>

namespace framework {

namespace {

struct TRegraRedacao {
    QRegularExpression Expressao;
    QString Substituto;
};

const QString kPalavras = QStringLiteral(
    "password|passwd|senha|token|access_token|refresh_token|client_secret|secret|api[_-]?key|"
    "authorization");

QList<TRegraRedacao> CriarRegras() {
    using Rx = QRegularExpression;
    const QString omitido = QStringLiteral("[omitido]");
    const QString caminho = QStringLiteral("[caminho omitido]");
    QList<TRegraRedacao> regras;
    regras.append({Rx(QStringLiteral("(?is)-----BEGIN ((?:RSA |EC |ENCRYPTED )?PRIVATE KEY)-----"
                                     ".*?-----END \\1-----")),
                   QStringLiteral("[chave privada omitida]")});
    regras.append({Rx(QStringLiteral("(?im)(authorization\\s*:\\s*)[^\\r\\n]+")), "\\1" + omitido});
    regras.append({Rx(QStringLiteral("(?is)(<(%1)\\b[^>]*>).*?(</\\2\\s*>)").arg(kPalavras)),
                   "\\1" + omitido + "\\3"});
    regras.append({Rx(QStringLiteral("(?i)('(?:%1)'\\s*:\\s*)'[^']*'").arg(kPalavras)),
                   "\\1'" + omitido + "'"});
    regras.append(
        {Rx(QStringLiteral("(?i)(\"(?:%1)\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"").arg(kPalavras)),
         "\\1\"" + omitido + "\""});
    regras.append(
        {Rx(QStringLiteral("(?im)(\\b(?:%1)\\b\\s*[:=]\\s*)(?:\"[^\"\\r\\n]*\"|'[^'\\r\\n]*'|"
                           "[^;&\\s]+)")
                .arg(kPalavras)),
         "\\1" + omitido});
    regras.append({Rx(QStringLiteral("(?i)(https?://)[^/\\s:@]+:[^/\\s@]+@")),
                   QStringLiteral("\\1[credenciais omitidas]@")});
    regras.append({Rx(QStringLiteral("(?i)\\b[a-z]:\\\\[^\\r\\n<>\"|]*")), caminho});
    // Absolute POSIX path of two or more components, at the start or after a separator.
    regras.append(
        {Rx(QStringLiteral("(?m)(?:^|(?<=[\\s\"'(=,;\\[]))/(?:[^\\s/<>\"|:]+/)+[^\\r\\n<>\"|]*")),
         caminho});
    regras.append({Rx(QStringLiteral("\\\\\\\\[^\\\\\\s]+\\\\[^\\r\\n<>\"|]*")), caminho});
    regras.append({Rx(QStringLiteral("(?i)\\b[a-z0-9._%+-]+@[a-z0-9.-]+\\.[a-z]{2,}\\b")),
                   QStringLiteral("[email omitido]")});
    // CPF, CNPJ (numeric and alphanumeric, formatted or plain) and access keys (numeric, or
    // with letters in the issuer's CNPJ positions).
    regras.append(
        {Rx(QStringLiteral(
             "\\b(?:\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2}|\\d{2}\\.\\d{3}\\.\\d{3}/\\d{4}-\\d{2}|"
             "\\d{11}|\\d{14}|\\d{44}|"
             "[0-9A-Z]{2}\\.[0-9A-Z]{3}\\.[0-9A-Z]{3}/[0-9A-Z]{4}-\\d{2}|"
             "\\d{6}[0-9A-Z]{14}\\d{24}|[0-9A-Z]{12}\\d{2})\\b")),
         QStringLiteral("[identificador omitido]")});
    return regras;
}

}  // namespace

QString RedigirDiagnostico(const QString& texto) {
    thread_local const QList<TRegraRedacao> regras = CriarRegras();
    QString resultado = texto;
    for (const TRegraRedacao& regra : regras) {
        resultado.replace(regra.Expressao, regra.Substituto);
    }
    return resultado;
}

}  // namespace framework
