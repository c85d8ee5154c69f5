/*
 * Loads an order's print data and formats its document, telephone and postal code. The formatters
 * first strip the text to its significant characters with Filtrar, then lay them into a mask with
 * Aplicar.
 */
#include "serviceorders/general/core/impressao_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace serviceorders {

namespace {

QString Filtrar(const QString& texto, bool letras) {
    QString s;
    for (const QChar c : texto)
        if (c.isDigit() || (letras && c.isLetter() && c.unicode() < 128))
            s += c.toUpper();
    return s;
}

// '9' takes the next character; other characters are literals printed while characters remain.
QString Aplicar(const QString& mascara, const QString& valor) {
    QString s;
    int i = 0;
    for (const QChar m : mascara) {
        // Checking before each mask character avoids a dangling separator: "123" in
        // "999.999.999-99" stays "123", while "1234" becomes "123.4".
        if (i >= valor.size())
            break;
        if (m == QChar('9'))
            s += valor.at(i++);
        else
            s += m;
    }
    return s;
}

}  // namespace

void ExecutarConsulta(IConsultaImpressaoOSGeral& Consulta, int Codigo,
                      TDadosImpressaoOSGeral& Dados) {
    if (Codigo <= 0)
        throw framework::EArgumentException(mensagens_impressao_os_geral::kSelecioneRegistro);
    // The query fills a local copy, so Dados keeps its former content if the query throws or the
    // number does not match.
    TDadosImpressaoOSGeral d;
    Consulta.Consultar(Codigo, d);
    if (d.Cabecalho.Codigo != Codigo)
        throw framework::EArgumentException(mensagens_impressao_os_geral::kNaoEncontrado);
    Dados = d;
}

QString FormatarDocumentoOSGeral(const QString& Documento) {
    const QString v = Filtrar(Documento, true);
    if (v.isEmpty())
        return QString();
    // Letters count toward the length, and 12 or more characters select the longer mask.
    return Aplicar(
        v.size() > 11 ? QStringLiteral("99.999.999/9999-99") : QStringLiteral("999.999.999-99"), v);
}

QString FormatarTelefoneOSGeral(const QString& Telefone, bool Prefixo) {
    const QString v = Filtrar(Telefone, false);
    // The 0 and x are literals: "1123456789" becomes "(0xx11) 2345.6789".
    const QString inicio = Prefixo ? QStringLiteral("(0xx99) ") : QStringLiteral("(99) ");
    if (v.size() == 10)
        return Aplicar(inicio + QStringLiteral("9999.9999"), v);
    if (v.size() == 11)
        return Aplicar(inicio + QStringLiteral("99999.9999"), v);
    return v;
}

QString FormatarCEPOSGeral(const QString& CEP) {
    const QString v = Filtrar(CEP, false);
    // Without exactly eight digits the original text is kept, trimmed, unlike a telephone, which
    // falls back to its bare digits.
    return v.size() == 8 ? Aplicar(QStringLiteral("99999-999"), v) : CEP.trimmed();
}

}  // namespace serviceorders
