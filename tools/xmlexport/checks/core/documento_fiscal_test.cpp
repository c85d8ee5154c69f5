/*
 * Exercises the document validation and the per-item tax readings on NFC-e XML built in memory by
 * the test helpers. Each text is loaded into a new component, which is then passed to the function
 * under test. The validation cases start from one signed note with its protocol and alter a single
 * input each, so the expected reason shows which check stopped the call. The tax cases load notes
 * with chosen ICMS groups and read them back by item index and column name.
 */
#include "tools/xmlexport/checks/core/documento_fiscal.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/currency.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;
using platform::base::Currency;

// An empty text skips the load, which leaves a component holding no note; the "sem_nota" case
// depends on this.
std::unique_ptr<dfe::nfe::TFxNFe> Carregar(const QString& xml) {
    auto nfe = std::make_unique<dfe::nfe::TFxNFe>();
    if (!xml.isEmpty()) {
        nfe->NotasFiscais().LoadFromString(xml);
    }
    return nfe;
}

struct CasoDocumento {
    const char* nome;
    QString xml;
    QString chave;
    QString cnpj;
    int ambiente;
    const char* motivo;  // empty: accepted
};

TEST(ValidarDocumento, MotivosNaOrdem) {
    const QString k = t::ChaveNFCe();
    const QString assinada = t::Assinar(t::NFCe(2), "NFe", "infNFe");
    const QString digest = t::DigestValue(assinada);
    ASSERT_FALSE(digest.isEmpty());
    const QString prot = t::ProtNFe(k, 100, 2);
    const QString valida = t::NFCeProc(assinada, prot);
    // A second signed note, with one item instead of two. Its digest is a real one but belongs to
    // other content, which the last case of the table puts in the protocol.
    const QString outraAssinada = t::Assinar(t::NFCe(1), "NFe", "infNFe");
    // The price changes after signing, so the signature is still present but no longer matches the
    // content. The ASSERT_NE below stops the test if the searched text was not found, since the
    // case would then be testing an unaltered note.
    QString alterada = valida;
    alterada.replace(QStringLiteral("<vUnCom>10.00</vUnCom>"),
                     QStringLiteral("<vUnCom>1.00</vUnCom>"));
    ASSERT_NE(alterada, valida);
    // Replaces the last digit with the next one, 9 wrapping to 0, so the key keeps its length and
    // its other 43 digits and fails on its final digit alone.
    const QString invalida = k.left(43) + QString::number((k.at(43).digitValue() + 1) % 10);
    // Protocol statuses 100 and 302 are accepted here and 204 is refused. A protocol for another
    // key, or one with an empty number, gives the same reason as a refused status.
    const CasoDocumento casos[] = {
        {"valida", valida, k, t::kCNPJ, 1, ""},
        {"digVal_igual",
         t::NFCeProc(assinada, t::ProtNFe(k, 100, 2, QStringLiteral("135250000000001"),
                                          QStringLiteral("2025-01-15T10:00:05-03:00"), digest)),
         k, t::kCNPJ, 1, ""},
        {"denegada", t::NFCeProc(assinada, t::ProtNFe(k, 302, 2)), k, t::kCNPJ, 1, ""},
        {"chave_invalida", valida, invalida, t::kCNPJ, 1, "Chave invalida"},
        {"sem_nota", QString(), k, t::kCNPJ, 1, "XML ausente ou com quantidade de notas invalida"},
        {"outra_chave", valida, t::ChaveNFCe(2), t::kCNPJ, 1, "Identificacao do XML divergente"},
        {"outro_emitente", valida, k, QStringLiteral("99888777000166"), 1, "Emitente divergente"},
        {"outro_ambiente", valida, k, t::kCNPJ, 0, "Ambiente divergente"},
        {"protocolo_rejeitado", t::NFCeProc(assinada, t::ProtNFe(k, 204, 2)), k, t::kCNPJ, 1,
         "Protocolo ausente ou sem situacao fiscal aceita"},
        {"protocolo_de_outra_chave", t::NFCeProc(assinada, t::ProtNFe(t::ChaveNFCe(2), 100, 2)), k,
         t::kCNPJ, 1, "Protocolo ausente ou sem situacao fiscal aceita"},
        {"protocolo_sem_nProt", t::NFCeProc(assinada, t::ProtNFe(k, 100, 2, QString())), k,
         t::kCNPJ, 1, "Protocolo ausente ou sem situacao fiscal aceita"},
        {"sem_assinatura", t::NFCeProc(t::NFCe(2), prot), k, t::kCNPJ, 1, "XML sem assinatura"},
        {"item_alterado", alterada, k, t::kCNPJ, 1, "XML sem assinatura valida"},
        {"digVal_de_outro_documento",
         t::NFCeProc(assinada, t::ProtNFe(k, 100, 2, QStringLiteral("135250000000001"),
                                          QStringLiteral("2025-01-15T10:00:05-03:00"),
                                          t::DigestValue(outraAssinada))),
         k, t::kCNPJ, 1, "XML sem assinatura valida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto nfe = Carregar(c.xml);
        // Starts with text so that an accepted note passes only if the call clears the reason.
        QString motivo = QStringLiteral("x");
        const bool ok = ValidarDocumentoFiscal(*nfe, c.chave, c.cnpj, motivo, c.ambiente);
        EXPECT_EQ(motivo.toStdString(), std::string(c.motivo));
        EXPECT_EQ(ok, QString::fromUtf8(c.motivo).isEmpty());
    }
    // Two notes in one component are refused with the same reason as none: the check wants exactly
    // one.
    auto duas = Carregar(valida + valida);
    QString motivo;
    EXPECT_FALSE(ValidarDocumentoFiscal(*duas, k, t::kCNPJ, motivo, 1));
    EXPECT_EQ(motivo, QStringLiteral("XML ausente ou com quantidade de notas invalida"));
}

TEST(SituacaoTributaria, PorRegimeECodigo) {
    const QString icms00 = QStringLiteral(
        "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>10.00</vBC><pICMS>%1</pICMS>"
        "<vICMS>1.80</vICMS></ICMS00>");
    const QStringList normal = {icms00.arg(QStringLiteral("18.00")),
                                icms00.arg(QStringLiteral("7.50")),
                                QStringLiteral("<ICMS60><orig>0</orig><CST>60</CST></ICMS60>"),
                                QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"),
                                QStringLiteral("<ICMS40><orig>2</orig><CST>41</CST></ICMS40>"),
                                QStringLiteral("<ICMS40><orig>0</orig><CST>50</CST></ICMS40>")};
    auto regime = Carregar(t::NFCe(6, normal, 3));
    // The rate is written in hundredths with four digits: 18.00 gives "1800" and 7.50 gives
    // "0750". CST 60 gives F, 40 gives N, 41 gives I, and 50 gives an empty text.
    const char* const esperadas[] = {"1800", "0750", "F", "N", "I", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(SituacaoTributariaItem(*regime, i), QString::fromLatin1(esperadas[i])) << i;
    }
    EXPECT_EQ(ValorTributarioItem(*regime, 0, QStringLiteral("ICMS_VALIQ")).value<Currency>(),
              *Currency::Parse(QStringLiteral("18")));
    // The lower-case name shows that columns are found whatever their letter case.
    EXPECT_EQ(ValorTributarioItem(*regime, 0, QStringLiteral("icms_vbc")).value<Currency>(),
              *Currency::Parse(QStringLiteral("10")));
    EXPECT_EQ(ValorTributarioItem(*regime, 4, QStringLiteral("ICMS_CST")).toString(), "41");
    EXPECT_EQ(ValorTributarioItem(*regime, 4, QStringLiteral("ICMS_ORIGEM")).toString(), "2");
    EXPECT_EQ(ValorTributarioItem(*regime, 0, QStringLiteral("CFOP")).toString(), "5102");
    EXPECT_EQ(ValorTributarioItem(*regime, 0, QStringLiteral("PIS_CST")).toString(), "07");
    // A column with a fixed zero is still a valid value, unlike the unknown name on the next line,
    // which gives a null one.
    EXPECT_TRUE(ValorTributarioItem(*regime, 0, QStringLiteral("PIS_PBC")).isValid());
    EXPECT_FALSE(ValorTributarioItem(*regime, 0, QStringLiteral("CFI_OUTRA")).isValid());

    const QStringList simples = {
        QStringLiteral("<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN></ICMSSN500>"),
        QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>400</CSOSN></ICMSSN102>")};
    // Three items but only two groups given, so the third takes the helper's default group, whose
    // code is 102.
    auto sn = Carregar(t::NFCe(3, simples, 1));
    EXPECT_EQ(SituacaoTributariaItem(*sn, 0), QStringLiteral("F"));
    EXPECT_EQ(SituacaoTributariaItem(*sn, 1), QStringLiteral("N"));
    // CSOSN 102 without a rate: not compared.
    EXPECT_EQ(SituacaoTributariaItem(*sn, 2), QString());
    // For these items the ICMS_CST column carries the CSOSN, even where the situation is left
    // empty.
    EXPECT_EQ(ValorTributarioItem(*sn, 2, QStringLiteral("ICMS_CST")).toString(), "102");
}

}  // namespace
