/*
 * Checks the document list of the DACTE at each stage: collection for A4 and A5, titles, dataset
 * rows, padded memo lines and the pages of a prepared A4 report. The fixture starts from an
 * authorised CT-e with some of its lists emptied, and each test adds the documents it needs.
 * Expected lists are compared entry by entry in order, because position decides the half of the
 * row and some of the labels. The last stages prepare the whole report and read its named elements
 * back.
 */
#include "transport/cte/library/dacte/core/documentos_dacte.h"

#include <gtest/gtest.h>

#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

using cte::TDocumentoDACTe;

const QString kChaveNFe = "35260211222333000181550010000000011123456780";
const QString kChaveCTe = "35260246377222000129570010000000021123456788";

// Joins the three fields with bars, so one comparison covers them all, a value in the wrong field
// shows up, and a failure prints readable text.
std::string Doc(const TDocumentoDACTe& d) {
    return (d.tipo + "|" + d.cnpjcpf + "|" + d.documento).toStdString();
}

class DocumentosDACTe : public DACTeTeste {
protected:
    // The base set-up runs first, then the sample is filled and its own NF-e and previous
    // documents removed; otherwise they would add to the exact counts expected below. The sender
    // stays, and the tests expect its CNPJ as 46.377.222/0001-29.
    void SetUp() override {
        DACTeTeste::SetUp();
        CTeAutorizado(c_);
        c_.infCTeNorm().infDoc().infNFe().Clear();
        c_.infCTeNorm().docAnt().emiDocAnt().Clear();
        c_.infCTeNorm().veicNovos().Clear();
    }
    // Appends NF-e numbered from 1 on every call, so a test that wants an exact set clears the
    // list first.
    void NFe(int quantas) {
        for (int i = 0; i < quantas; ++i) {
            // The prefix already holds the first two digits of the nine-digit number, so seven are
            // padded here: i = 0 gives 000000001 and the same key as kChaveNFe. The ending is
            // fixed, so the check digit does not follow the number.
            c_.infCTeNorm().infDoc().infNFe().New().chave =
                "352602112223330001815500100" + QString::number(i + 1).rightJustified(7, '0') +
                "1123456780";
        }
    }
    cte::TCTe c_;
};

// Puts one or more documents of each kind the A4 lists into a single CT-e, which fixes both the
// order of the groups and the labels that depend on the half.
TEST_F(DocumentosDACTe, A4CollectionTable) {
    auto& doc = c_.infCTeNorm().infDoc();
    auto& nf = doc.infNF().New();
    nf.serie = "1";
    nf.nDoc = "123";
    doc.infDCe().New().chave = kChaveNFe;
    doc.infNFe().New().chave = kChaveNFe;
    const struct {
        cte::TTipoDocumento tipo;
        const char* desc;
    } outros[] = {
        {cte::TTipoDocumento::tdDeclaracao, ""},
        {cte::TTipoDocumento::tdDutoviario, ""},
        {cte::TTipoDocumento::tdCFeSAT, ""},
        {cte::TTipoDocumento::tdNFCe, "  35260211222333000181650010000000011123456780 "},
        {cte::TTipoDocumento::tdNFCe, "35260211222333000181650010000000021123456780"},
        {cte::TTipoDocumento::tdOutros, "  UMA DESCRICAO MUITO LONGA DE OUTRO DOCUMENTO"}};
    // Numbers 10 to 15 go to the six items in turn. The two NFC-e take 13 and 14, which must not
    // appear below because their number comes from the key; the first key has spaces around it to
    // prove the trimming.
    int n = 10;
    for (const auto& o : outros) {
        auto& item = doc.infOutros().New();
        item.tpDoc = o.tipo;
        item.descOutros = o.desc;
        item.nDoc = QString::number(n++);
    }
    auto& emi = c_.infCTeNorm().docAnt().emiDocAnt().New();
    emi.CNPJCPF = "12345678909";
    auto& id = emi.idDocAnt().New();
    auto& bl = id.idDocAntPap().New();
    bl.tpDoc = cte::TTipoDocumentoAnterior::daBL;
    bl.serie = "2";
    bl.nDoc = "55";
    auto& ctrc = id.idDocAntPap().New();
    ctrc.tpDoc = cte::TTipoDocumentoAnterior::daNF7;
    ctrc.serie = "3";
    ctrc.nDoc = "66";
    id.idDocAntEle().New().chCTe = kChaveCTe;
    c_.infCTeNorm().infServVinc().infCTeMultimodal().New().chCTeMultimodal = kChaveCTe;
    c_.infCTeNorm().infServVinc().infCTeMultimodal().New().chCTeMultimodal = kChaveCTe;

    const QString rem = "46.377.222/0001-29";
    const QString k = cte::ChaveEmGrupos(kChaveNFe);
    const QString kc = cte::ChaveEmGrupos(kChaveCTe);
    // The index matters here: the two NFC-e stand at 6 and 7 and the multimodal keys at 12 and 13,
    // so each pair has one label for the left half and one for the right. The description at 8 is
    // cut to 25 characters, and the bill of lading at 9 has no type.
    const std::vector<std::string> esperado = {
        Doc({"NF", rem, "1-123"}),
        Doc({"DC-E 000000001", k, ""}),
        Doc({"NF-E 000000001", k, ""}),
        Doc({"DECLAR", rem, "N. Doc.: 10"}),
        Doc({"DUTO", rem, "Dutoviário Doc.: 11"}),
        Doc({"CF-e SAT ", rem, "CF-e SAT.: 12"}),
        Doc({"NFC-e 000000001", cte::ChaveEmGrupos("35260211222333000181650010000000011123456780"),
             ""}),
        Doc({"NFC-E 000000002", cte::ChaveEmGrupos("35260211222333000181650010000000021123456780"),
             ""}),
        Doc({"Outros", rem, "UMA DESCRICAO MUITO LONGA Doc.: 15"}),
        Doc({"", "123.456.789-09", "2-55"}),
        Doc({"NF M7", "123.456.789-09", "3-66"}),
        Doc({"CT-E", kc, ""}),
        Doc({"CTE-E", kc, ""}),
        Doc({"CT-E", kc, ""}),
    };
    const auto docs = cte::ColetarDocumentosA4(c_);
    // Stops on a different size, as the loop indexes `esperado` by the position in `docs`.
    ASSERT_EQ(docs.size(), esperado.size());
    for (size_t i = 0; i < docs.size(); ++i) {
        EXPECT_EQ(Doc(docs[i]), esperado[i]) << i;
    }
    // Before 3.00 an electronic previous document gives its chave.
    id.idDocAntEle().Items(0).chave = kChaveNFe;
    // The chCTe set earlier is still there, so the result shows that the version picks the field,
    // not which one is filled. Entry 11 is the electronic previous document.
    c_.infCTe().versao = 2;
    EXPECT_EQ(Doc(cte::ColetarDocumentosA4(c_)[11]), Doc({"CT-E", k, ""}));

    // Two a row, the odd one to the right; the dataset keeps the field widths.
    cte::TfrmDACTeRLRetrato form;
    cte::PreencherDocumentos(*form.cdsDocumentos, docs);
    // Fourteen documents make seven rows. Row 3 holds entries 6 and 7, and its right label has
    // exactly the 15 characters the column keeps.
    ASSERT_EQ(form.cdsDocumentos->RowCount(), 7);
    EXPECT_EQ(form.cdsDocumentos->Value(0, "TIPO_1").toString().toStdString(), "NF");
    EXPECT_EQ(form.cdsDocumentos->Value(0, "TIPO_2").toString().toStdString(), "DC-E 000000001");
    EXPECT_EQ(form.cdsDocumentos->Value(3, "TIPO_2").toString().toStdString(), "NFC-E 000000002");
}

TEST_F(DocumentosDACTe, PreviousPaperTypes) {
    using D = cte::TTipoDocumentoAnterior;
    const std::pair<D, const char*> tipos[] = {
        {D::daCTRC, "CTRC"},   {D::daCTAC, "CTAC"}, {D::daACT, "ACT"},      {D::daNF7, "NF M7"},
        {D::daNF27, "NF M27"}, {D::daCAN, "CAN"},   {D::daCTMC, "CTMC"},    {D::daATRE, "ATRE"},
        {D::daDTA, "DTA"},     {D::daCAI, "CAI"},   {D::daCCPI, "CCPI"},    {D::daCA, "CA"},
        {D::daTIF, "TIF"},     {D::daBL, ""},       {D::daOutros, "Outros"}};
    // All types go under one issuer and one entry, so they come out in the order of the table and
    // index i matches on both sides.
    auto& id = c_.infCTeNorm().docAnt().emiDocAnt().New().idDocAnt().New();
    for (const auto& [tipo, texto] : tipos) {
        id.idDocAntPap().New().tpDoc = tipo;
    }
    const auto docs = cte::ColetarDocumentosA4(c_);
    ASSERT_EQ(docs.size(), std::size(tipos));
    for (size_t i = 0; i < docs.size(); ++i) {
        EXPECT_EQ(docs[i].tipo.toStdString(), tipos[i].second) << i;
    }
}

TEST_F(DocumentosDACTe, SimplifiedItemsAndTitles) {
    using T = cte::TTitulosDocumentos;
    // Works the titles out again on each call, so every check sees the changes made to the CT-e
    // just before it.
    const auto titulos = [&] {
        const T t = cte::TitulosDocumentosA4(c_);
        return (t.cnpjcpf + "|" + t.documento).toStdString();
    };
    EXPECT_EQ(titulos(), "CNPJ/CPF EMITENTE|SÉRIE/NRO. DOCUMENTO");
    NFe(3);
    EXPECT_EQ(titulos(), "CHAVE DO DF-e|");
    auto& nf = c_.infCTeNorm().infDoc().infNF().New();
    nf.serie = "1";
    nf.nDoc = "9";
    c_.infCTeNorm().infDoc().infNFe().Clear();
    NFe(1);
    // A paper invoice beside an NF-e does not bring the default titles back: the key title wins.
    EXPECT_EQ(titulos(), "CHAVE DO DF-e|");
    c_.infCTeNorm().infDoc().infOutros().New();
    // Other documents outrank the keys in the first title, while the second stays blank.
    EXPECT_EQ(titulos(), "CNPJ/CPF EMITENTE|");

    // Simplified: the items' NF-e, titled by the first item.
    c_.infCTeNorm().infDoc().infNF().Clear();
    c_.infCTeNorm().infDoc().infNFe().Clear();
    c_.infCTeNorm().infDoc().infOutros().Clear();
    c_.ide().tpCTe = cte::TTipoCTe::tcCTeSimp;
    EXPECT_EQ(titulos(), "CNPJ/CPF EMITENTE|SÉRIE/NRO. DOCUMENTO");  // no det at all
    auto& d1 = c_.det().New();
    auto& d2 = c_.det().New();
    d1.infNFe().New().chave = kChaveNFe;
    d2.infNFe().New().chave = kChaveNFe;
    d2.infNFe().New().chave = kChaveNFe;
    EXPECT_EQ(titulos(), "CHAVE DA NF-e|");
    // One NF-e from the first item and two from the second. The lists of infDoc were emptied
    // above, so nothing else is counted.
    EXPECT_EQ(cte::ColetarDocumentosA4(c_).size(), 3u);
    // Short keys give short or empty numbers.
    EXPECT_EQ(cte::NumeroDaChave("352602112223330001815500100000").toStdString(), "00000");
    EXPECT_EQ(cte::NumeroDaChave("3526021122233300018155001").toStdString(), "");
}

TEST_F(DocumentosDACTe, A4MemoLinesPaddedAndCut) {
    // The type takes 33 characters (2 and 31 spaces) and the 18-character CNPJ takes 20.
    EXPECT_EQ(cte::LinhaDocumentoA4("NF", "46.377.222/0001-29", "1-123").toStdString(),
              "NF" + std::string(31, ' ') + "46.377.222/0001-29  " + "1-123");
    const QString chave = cte::ChaveEmGrupos(kChaveNFe);
    // A key in groups fills its 54 columns exactly, hence no padding after it.
    EXPECT_EQ(cte::LinhaDocumentoA4("NF-E 000000001", chave, "").toStdString(),
              "NF-E 000000001" + std::string(19, ' ') + chave.toStdString() + std::string(0, ' '));
    // A type of 40 characters is cut to 33 instead of pushing the next column to the right.
    EXPECT_EQ(cte::LinhaDocumentoA4(QString(40, 'X'), "1", "D").toStdString(),
              std::string(33, 'X') + "1" + std::string(19, ' ') + "D");
    EXPECT_EQ(cte::LinhaDocumentoA4("", "", "").toStdString(), "");
    // A bill of lading (no type) still prints its issuer and number.
    EXPECT_EQ(cte::LinhaDocumentoA4("", "123.456.789-09", "2-55").toStdString(),
              std::string(33, ' ') + "123.456.789-09      2-55");
}

// Documents 1 and 3 go to the left memo and 2 to the right. The right memo must have one line
// only: the empty half of the second row adds no blank line.
TEST_F(DocumentosDACTe, ThreeNFeInHalves) {
    NFe(3);
    const PreparedReport r = PrepararA4(c_);
    const QStringList esquerda = TextoQ(r, 0, "documentosEsquerda").split('\n');
    const QStringList direita = TextoQ(r, 0, "documentosDireita").split('\n');
    ASSERT_EQ(esquerda.size(), 2);
    ASSERT_EQ(direita.size(), 1);
    EXPECT_TRUE(esquerda[0].startsWith("NF-E 000000001"));
    EXPECT_TRUE(direita[0].startsWith("NF-E 000000002"));
    EXPECT_TRUE(esquerda[1].startsWith("NF-E 000000003"));
    EXPECT_EQ(Texto(r, 0, "tituloCNPJCPF"), "CHAVE DO DF-e");
    EXPECT_EQ(Texto(r, 0, "tituloDocumento"), "");
}

TEST_F(DocumentosDACTe, PagingOnTheA4) {
    struct Caso {
        int documentos;
        std::vector<int> linhasPorPagina;
    };
    // Documents are halved and rounded up into rows: 25 give 13 (10 and 3), 240 and 239 both give
    // 120, and 20 fill the first page exactly without opening a second.
    for (const Caso& k :
         {Caso{25, {10, 3}}, Caso{240, {10, 59, 51}}, Caso{239, {10, 59, 51}}, Caso{20, {10}}}) {
        c_.infCTeNorm().infDoc().infNFe().Clear();
        NFe(k.documentos);
        const PreparedReport r = PrepararA4(c_);
        ASSERT_EQ(r.PageCount(), static_cast<int>(k.linhasPorPagina.size())) << k.documentos;
        for (int p = 0; p < r.PageCount(); ++p) {
            // The left memo is the one to count, because every row has a left half, while the last
            // right half may be empty.
            EXPECT_EQ(TextoQ(r, p, "documentosEsquerda").split('\n').size(), k.linhasPorPagina[p])
                << k.documentos << " page " << p;
            EXPECT_EQ(Texto(r, p, "folha"),
                      QString("%1/%2").arg(p + 1).arg(r.PageCount()).toStdString());
        }
    }
    // 120 rows: 10, 59 and 51, the header repeated; the page-1 blocks only on page 1.
    c_.infCTeNorm().infDoc().infNFe().Clear();
    NFe(240);
    // The substitution type, its key and the multimodal modal are set before the report is
    // prepared, and the replaced CT-e and insurer blocks are then expected on the later pages too.
    c_.ide().tpCTe = cte::TTipoCTe::tcSubstituto;
    c_.infCTeNorm().infCteSub().chCte = kChaveCTe;
    c_.ide().modal = dfe::TModal::mdMultimodal;
    const PreparedReport r = PrepararA4(c_);
    ASSERT_EQ(r.PageCount(), 3);
    // Starts at the second page. Item gives null for an element that is not there, so the last two
    // checks prove that the remarks and DACTE data blocks are not repeated.
    for (int p = 1; p < r.PageCount(); ++p) {
        EXPECT_NE(Item(r, p, "rlb_02_Cabecalho"), nullptr) << p;
        EXPECT_NE(Item(r, p, "rlb_Cte_Anulado_Substituido"), nullptr) << p;
        EXPECT_NE(Item(r, p, "rlb_Dados_Seguradora"), nullptr) << p;
        EXPECT_EQ(Item(r, p, "rlb_09_Obs"), nullptr) << p;
        EXPECT_EQ(Item(r, p, "rlb_03_DadosDACTe"), nullptr) << p;
    }
}

TEST_F(DocumentosDACTe, A5CollectionWithBlankHalves) {
    auto& doc = c_.infCTeNorm().infDoc();
    doc.infNFe().New().chave = kChaveNFe;
    for (auto tipo : {cte::TTipoDocumento::tdCFeSAT, cte::TTipoDocumento::tdDeclaracao,
                      cte::TTipoDocumento::tdNFCe, cte::TTipoDocumento::tdOutros}) {
        auto& o = doc.infOutros().New();
        o.tpDoc = tipo;
        o.nDoc = "7";
        o.descOutros = "  DESCRICAO DE OUTRO DOCUMENTO LONGA";
    }
    doc.infDCe().New().chave = kChaveNFe;  // not on the A5
    // The CF-e SAT and the NFC-e each leave an empty entry, at 1 and 3, which keeps the
    // declaration and the other document in the left half. The description is cut to 20 characters
    // here, against 25 on the A4.
    const auto docs = cte::ColetarDocumentosA5(c_);
    const QString rem = "46.377.222/0001-29";
    const std::vector<std::string> esperado = {
        Doc({"NF-E 000000001", cte::ChaveEmGrupos(kChaveNFe), ""}), Doc({"", "", ""}),
        Doc({"DECLAR", rem, "Declaração Doc.: 7"}), Doc({"", "", ""}),
        Doc({"Outros", rem, "DESCRICAO DE OUTRO D Doc.: 7"})};
    ASSERT_EQ(docs.size(), esperado.size());
    for (size_t i = 0; i < docs.size(); ++i) {
        EXPECT_EQ(Doc(docs[i]), esperado[i]) << i;
    }
}

}  // namespace
}  // namespace transport::teste
