/*
 * Decides which fiscal documents a note may reference and whether the origin of a return is really
 * authorised. The text-returning rules stop at the first broken rule, so the order of their checks
 * decides which message the user sees. They share small helpers for the key's characters, its
 * model and the purposes "C" and "D", which keeps the editor's checks consistent with one another.
 * The origin check compares a stored XML with what is known of the note. The rest fills the header
 * of a new note and compares amounts.
 */
#include "invoicing/rules/core/referencias.h"

#include <QRegularExpression>
#include <exception>

#include "dfe/nfe/xml/core/nfe_xml_reader.h"
#include "dfe/util/core/dfe_util.h"

namespace invoicing {

namespace {

// Digits only, but for positions 7 to 20 (the issuer's CNPJ), which may also hold capital
// letters.
bool CaracteresDaChave(const QString& chave) {
    // The index is zero-based, so 6 to 19 are positions 7 to 20 of the key. The explicit ranges
    // admit just ASCII: lower case letters and digits of other scripts are refused.
    for (int i = 0; i < chave.size(); ++i) {
        const QChar c = chave.at(i);
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letra = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        if (!digito && !(letra && i >= 6 && i <= 19))
            return false;
    }
    return true;
}

// A key too short to reach position 21 gives an empty text, which matches no model, so callers may
// use it before they check the length.
QString ModeloDaChave(const QString& chave) {
    return chave.mid(20, 2);
}

bool ComplementarOuDevolucao(const QString& finalidade) {
    return finalidade == QLatin1String("C") || finalidade == QLatin1String("D");
}

}  // namespace

// The key's check digit is not verified here; the form, the model and the repetition are.
QString ValidarChaveReferenciada(const QString& chave, const QString& chavePropria,
                                 const QStringList& chaves) {
    if (chave.size() != 44)
        return QStringLiteral("Informe uma chave de acesso com exatamente 44 dígitos.");
    if (!CaracteresDaChave(chave))
        return QStringLiteral("A chave de acesso deve conter somente dígitos.");
    const QString modelo = ModeloDaChave(chave);
    if (modelo != QLatin1String("55") && modelo != QLatin1String("65") &&
        modelo != QLatin1String("59"))
        return QStringLiteral("Modelo da chave referenciada inválido.");
    // A note without a key yet passes an empty own key, which skips this comparison.
    if (!chavePropria.isEmpty() && chave == chavePropria)
        return QStringLiteral("A nota não pode referenciar a própria chave de acesso.");
    if (chaves.contains(chave))
        return QStringLiteral("Esta chave já foi referenciada na nota.");
    return QString();
}

// `quantidade` counts the references already accepted, without the candidate, so 1 already blocks
// a second one for purposes "C" and "D".
QString ValidarReferenciaPermitida(const QString& modeloNota, const QString& tipo,
                                   const QString& finalidade, int tipoImpressao, int quantidade,
                                   bool cfopCupom, int modeloReferencia) {
    if (modeloNota == QLatin1String("65"))
        return QStringLiteral("NFC-e não permite referenciar outros documentos fiscais.");
    // The remaining rules concern model 55 alone; a note of model "01", for example, passes with
    // any reference.
    if (modeloNota != QLatin1String("55"))
        return QString();
    if (ComplementarOuDevolucao(finalidade) && quantidade >= 1)
        return QStringLiteral(
            "Esta finalidade permite somente um documento referenciado. Remova a referência "
            "atual antes de escolher outra.");
    // Comes before the simplified document rule because an outgoing normal note with an NFC-e
    // would break both, and this message is the more specific. It also holds for incoming notes
    // and for returns.
    if (modeloReferencia == 65 && cfopCupom)
        return QStringLiteral(
            "CFOP 5.929/6.929 não permite NFC-e referenciada. Emita a NF-e diretamente na venda "
            "com o CFOP da operação.");
    // The print type matters just for a referenced NF-e: type 6 makes a model 55 count as
    // simplified, while 65 and 59 count whatever the type.
    const bool simplificado = modeloReferencia == 65 || modeloReferencia == 59 ||
                              (modeloReferencia == 55 && tipoImpressao == 6);
    if (tipo == QLatin1String("S") && !ComplementarOuDevolucao(finalidade) && simplificado)
        return QStringLiteral(
            "NF-e de saída Normal ou Ajuste não permite referenciar NFC-e, CF-e ou NF-e com DANFE "
            "Simplificado Tipo 2. Confira a operação fiscal.");
    if (modeloReferencia == 1)
        return QStringLiteral("O fluxo atual não permite referência a nota em papel modelo 1.");
    return QString();
}

// For "C" and "D" the count must be exactly 1 and the CFOP plays no part. Other purposes have no
// upper limit, and need at least one reference only when `cfopCupom` is true.
QString ValidarQuantidadeReferencias(const QString& finalidade, bool cfopCupom, int quantidade) {
    if (ComplementarOuDevolucao(finalidade)) {
        if (quantidade != 1)
            return QStringLiteral("Esta finalidade exige exatamente um documento referenciado.");
        return QString();
    }
    if (cfopCupom && quantidade == 0)
        return QStringLiteral(
            "CFOP 5.929/6.929 exige documento fiscal referenciado permitido para a operação.");
    return QString();
}

// Legacy documents are refused first, even next to a valid key. The key is read only when the
// count is 1, so callers may pass anything for other counts.
QString ValidarReferenciaUnicaDevolucao(int quantidade, bool possuiLegado, const QString& chave) {
    if (possuiLegado)
        return QStringLiteral(
            "Remova os cupons e as notas em papel da devolução. Use Notas Referenciadas.");
    if (quantidade == 1) {
        // Narrower than the general key rule: model 59 is accepted there but not for a return.
        const QString modelo = ModeloDaChave(chave);
        if (chave.size() != 44 ||
            (modelo != QLatin1String("55") && modelo != QLatin1String("65")) ||
            !CaracteresDaChave(chave))
            return QStringLiteral(
                "Informe uma chave de acesso de NF-e (55) ou NFC-e (65) com 44 dígitos.");
        return QString();
    }
    return QStringLiteral("Informe uma única chave de NF-e ou NFC-e em Notas Referenciadas.");
}

bool AutorizacaoOrigemValida(const TAutorizacaoOrigemDevolucao& a) {
    if (a.Cancelada || a.Protocolo.trimmed().isEmpty())
        return false;
    // A missing XML is tolerated when the status itself proves the authorisation; an XML that is
    // present must match.
    if (a.PossuiXML && !a.XMLCompativel)
        return false;
    if (a.Status == 100 || a.Status == 150)
        return true;
    // With no status recorded, the XML is the sole proof, so a note without one is refused.
    return a.Status == 0 && a.PossuiXML && a.XMLCompativel;
}

// Reads the key, issuer, protocol number and status of `a`, but not its cancellation, which
// AutorizacaoOrigemValida judges. The cheap text checks run before the parsing.
bool XMLOrigemCompativel(const TAutorizacaoOrigemDevolucao& a, const QString& xml) {
    if (!dfe::util::ValidarChaveAcesso(a.Chave) || xml.trimmed().isEmpty())
        return false;
    // Exactly one document: a text carrying two NF-e is not the stored note.
    static const QRegularExpression fimNFe(QStringLiteral("</([A-Za-z_][\\w.-]*:)?NFe\\s*>"));
    // Counts closing tags with or without a namespace prefix. The name must follow "</" or the
    // prefix directly, so "</infNFe>" is not counted.
    if (xml.count(fimNFe) != 1)
        return false;
    dfe::nfe::TNFe nfe;
    try {
        dfe::nfe::TNFeXmlReader leitor(&nfe);
        leitor.SetArquivo(xml);
        leitor.LerXml();
    } catch (const std::exception&) {
        return false;
    }
    const auto& p = nfe.procNFe;
    if (nfe.infNFe.ID != QLatin1String("NFe") + a.Chave || p.chDFe != a.Chave)
        return false;
    // Positions 7 to 20 of the key give 14 characters, so `Emitente` must be a bare CNPJ without
    // punctuation.
    if (nfe.Emit.CNPJCPF != a.Emitente || a.Emitente != a.Chave.mid(6, 14))
        return false;
    if (p.nProt.isEmpty() || p.nProt != a.Protocolo)
        return false;
    // A recorded status must be matched exactly: with 100 recorded, an XML with 150 is refused. A
    // recorded 0 accepts either.
    bool ok = false;
    const int status = p.cStat.toInt(&ok);
    if (!ok || (status != 100 && status != 150) || (a.Status != 0 && status != a.Status))
        return false;
    if (!p.dhRecbto.isValid() || p.tpAmb != nfe.Ide.tpAmb)
        return false;
    // The empty test is needed because two absent digests would otherwise compare as equal.
    const QString digest = nfe.signature.DigestValue.trimmed();
    return !digest.isEmpty() && digest == p.digVal.trimmed();
}

// Assigns each field of the header, so a reused one keeps nothing from the previous note.
void PreencherCabecalhoInicialNFSaida(bool modeloNFe, TCabecalhoInicialNFSaida& c,
                                      const QDateTime& data) {
    c.Modelo = modeloNFe ? QStringLiteral("55") : QStringLiteral("01");
    c.APrazo = QStringLiteral("N");
    c.GeraFinanceiro = QStringLiteral("S");
    c.Finalidade = QStringLiteral("N");
    c.Situacao = QStringLiteral("A");
    c.Tipo = QStringLiteral("S");
    c.ConsumidorFinal = QStringLiteral("0");
    c.TipoFrete = QStringLiteral("S");
    c.TipoEmissao = QStringLiteral("N");
    c.SPEDFiscal = QStringLiteral("S");
    c.SPEDContribuicoes = QStringLiteral("S");
    c.DataEmissao = data;
    c.DataSaida = data;
    c.Destino = 0;
    c.IndicadorPresenca = 0;
}

// With no payment entered yet the sum is zero and counts as no divergence; from the first positive
// amount the sum must equal the total exactly.
bool PagamentoDivergeDoTotal(platform::base::Currency pagamentos, platform::base::Currency total) {
    return pagamentos > platform::base::Currency() && pagamentos != total;
}

// Has no exemption for zero, unlike the payments: no instalments against a total of 10 is a
// divergence.
bool ParcelasDivergemDoTotal(platform::base::Currency parcelas, platform::base::Currency total) {
    return parcelas != total;
}

bool FinalidadeComplementarOuDevolucao(const QString& finalidade) {
    return ComplementarOuDevolucao(finalidade);
}

bool NotaDevolucaoEntrada(const QString& tipo, const QString& finalidade) {
    return tipo == QLatin1String("E") && finalidade == QLatin1String("D");
}

}  // namespace invoicing
