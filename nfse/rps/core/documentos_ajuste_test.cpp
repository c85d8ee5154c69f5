// The base adjustment documents of an RPS: each document's checks, the list's message and the
// two sums.
#include "nfse/rps/core/documentos_ajuste.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace nfse {
namespace {

using teste::M;

// A valid document of code "101" from the national repository.
TDocumentoAjusteNFSe Documento(const char* codigo = "101") {
    // Applies 50 of 100 and uses key type "2" with 44 characters, within the limit of 50. Other
    // codes reuse the same values, but "99" and "199" still need a description to pass.
    TDocumentoAjusteNFSe d;
    d.CodigoAjuste = QString::fromLatin1(codigo);
    d.ValorDocumento = M("100");
    d.ValorAplicado = M("50");
    d.Origem = TOrigemDocumentoAjusteNFSe::odaDFeNacional;
    d.TipoChaveDFe = "2";
    d.ChaveDFe = QString(44, QLatin1Char('3'));
    return d;
}

// The default document is built anew at each call, so a change made for one case does not leak
// into another.
TDocumentoAjusteNFSe Com(std::function<void(TDocumentoAjusteNFSe&)> f,
                         TDocumentoAjusteNFSe d = Documento()) {
    return teste::Com(d, f);
}

// One text covers every fault of the two amounts, so the cases below tell them apart by name, not
// by message.
const QString kValores = QStringLiteral(
    "Informe valores positivos com ate duas casas decimais e ajuste menor ou igual ao total do "
    "documento.");

// Covers the type step and the values step; the origin is the valid national one except where a
// case needs another.
TEST(DocumentoAjuste, EachRuleInOrder) {
    using Caso = teste::CasoConferencia<TDocumentoAjusteNFSe>;
    // "106" lies just past the IBS/CBS codes and "3" falls in the gap between the ISSQN-only codes
    // "2" and "5", so both must be refused. The padded " 101 " shows that the spaces around a code
    // do not count.
    const std::vector<Caso> casos = {
        {"valid", Documento(), {}},
        {"unknown_code", Documento("106"),
         QStringLiteral("Selecione um tipo de ajuste por documento da NFS-e.")},
        {"code_3_is_no_code", Documento("3"),
         QStringLiteral("Selecione um tipo de ajuste por documento da NFS-e.")},
        {"padded_code", Documento(" 101 "), {}},
        {"other_deductions_without_description", Documento("99"),
         QStringLiteral(
             "Descreva o tipo de ajuste informado como outras deducoes ou outros reembolsos.")},
        {"other_reimbursements_with_description",
         Com([](auto& d) { d.DescricaoAjuste = "FRETE"; }, Documento("199")),
         {}},
        {"description_elsewhere", Com([](auto& d) { d.DescricaoAjuste = "X"; }),
         QStringLiteral("A descricao do ajuste e permitida somente para os tipos 99 e 199.")},
        {"fiscal_code_on_a_non_fiscal_document",
         Com(
             [](auto& d) {
                 // Number and description are filled so that the origin itself has no gap; what
                 // fails is code "104", which demands a fiscal document.
                 d.Origem = TOrigemDocumentoAjusteNFSe::odaNaoFiscal;
                 d.NumeroDocumento = "1";
                 d.DescricaoDocumento = "RECIBO";
             },
             Documento("104")),
         QStringLiteral("O tipo de ajuste informado exige um documento fiscal.")},
        {"applied_equal_to_the_total", Com([](auto& d) { d.ValorAplicado = M("100"); }), {}},
        {"applied_a_cent_above", Com([](auto& d) { d.ValorAplicado = M("100.01"); }), kValores},
        {"applied_zero", Com([](auto& d) { d.ValorAplicado = {}; }), kValores},
        {"total_zero", Com([](auto& d) { d.ValorDocumento = {}; }), kValores},
        {"total_three_decimals", Com([](auto& d) { d.ValorDocumento = M("100.001"); }), kValores},
        {"applied_three_decimals", Com([](auto& d) { d.ValorAplicado = M("50.005"); }), kValores},
        {"document_and_nif", Com([](auto& d) {
             // Either one alone would pass. The name stays empty, which shows that the clash is
             // reported without it.
             d.DocumentoFornecedor = "11222333000181";
             d.NIFFornecedor = "GB123";
         }),
         QStringLiteral("Informe somente CPF/CNPJ ou NIF do fornecedor do documento.")},
        {"name_without_document", Com([](auto& d) { d.NomeFornecedor = "FORNECEDOR"; }),
         QStringLiteral("Informe CPF/CNPJ ou NIF junto do nome do fornecedor do documento.")},
        {"document_without_name",
         Com([](auto& d) { d.DocumentoFornecedor = "11222333000181"; }),
         {}},
        {"nif_with_name",
         Com([](auto& d) {
             // The NIF is enough to back the name; no CPF/CNPJ is needed beside it.
             d.NIFFornecedor = "GB123";
             d.NomeFornecedor = "SUPPLIER LTD";
         }),
         {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidarDocumentoAjuste(c.valor), c.mensagem) << c.nome;
}

// Runs each accepted code through its list membership, the non-fiscal origin and the description
// rule. A code added to one list in the code needs a row here with its three answers.
TEST(DocumentoAjuste, EachCodeByItsDescriptionAndOriginRules) {
    struct Linha {
        const char* codigo;
        // The expected answer of CodigoAjusteSomenteISSQN; false marks the IBS/CBS codes.
        bool somenteISSQN;
        bool descricao;  // required (else forbidden)
        bool naoFiscal;  // a non-fiscal origin allowed
    };
    const QString exigeFiscal =
        QStringLiteral("O tipo de ajuste informado exige um documento fiscal.");
    // "99" and "199" are the rows that require a description, and "101", "103", "104" and "199"
    // the ones that refuse a non-fiscal origin. "199" has both rules at once.
    for (const Linha& l : {
             Linha{"2", true, false, true},
             Linha{"5", true, false, true},
             Linha{"6", true, false, true},
             Linha{"7", true, false, true},
             Linha{"8", true, false, true},
             Linha{"9", true, false, true},
             Linha{"99", true, true, true},
             Linha{"101", false, false, false},
             Linha{"102", false, false, true},
             Linha{"103", false, false, false},
             Linha{"104", false, false, false},
             Linha{"105", false, false, true},
             Linha{"199", false, true, false},
         }) {
        EXPECT_EQ(CodigoAjusteSomenteISSQN(QString::fromLatin1(l.codigo)), l.somenteISSQN)
            << l.codigo;
        // First pass: a complete receipt with the right description, so the origin rule is the
        // only one that can fail.
        TDocumentoAjusteNFSe d = Documento(l.codigo);
        d.Origem = TOrigemDocumentoAjusteNFSe::odaNaoFiscal;
        d.NumeroDocumento = "15";
        d.DescricaoDocumento = "RECIBO DE REEMBOLSO";
        // Set just for the codes that require it, since on the others a description is a fault of
        // its own and would hide the origin rule.
        if (l.descricao)
            d.DescricaoAjuste = "OUTRAS";
        EXPECT_EQ(ValidarDocumentoAjuste(d), l.naoFiscal ? QString() : exigeFiscal) << l.codigo;
        // Second pass: the description is turned round, empty where it is required and filled
        // where it is forbidden, so each code must fail here.
        TDocumentoAjusteNFSe semDescricao = d;
        // Back to the national origin, whose key fields Documento already filled, so the
        // description is the one fault left.
        semDescricao.Origem = TOrigemDocumentoAjusteNFSe::odaDFeNacional;
        semDescricao.DescricaoAjuste = l.descricao ? "" : "OUTRAS";
        EXPECT_EQ(ValidarDocumentoAjuste(semDescricao),
                  l.descricao ? QStringLiteral("Descreva o tipo de ajuste informado como outras "
                                               "deducoes ou outros reembolsos.")
                              : QStringLiteral("A descricao do ajuste e permitida somente para os "
                                               "tipos 99 e 199."))
            << l.codigo;
    }
}

// Each origin reads its own fields and ignores those of the others, so the cases are grouped by
// origin.
TEST(DocumentoAjuste, EachOriginNeedsItsOwnFields) {
    const QString chave =
        QStringLiteral("Informe o tipo e a chave do documento fiscal eletronico nacional.");
    const QString outro =
        QStringLiteral("Descreva o tipo de chave somente quando selecionar Outro.");
    const QString municipio = QStringLiteral("Informe o municipio emissor do documento fiscal.");
    const QString fiscal = QStringLiteral("Informe numero e descricao do documento fiscal.");
    const QString naoFiscal = QStringLiteral("Informe numero e descricao do documento nao fiscal.");
    // Starts from code "101", which accepts this origin because it is still a fiscal document. The
    // key fields stay filled and have no effect on the result.
    const auto fora = [](auto f) {
        TDocumentoAjusteNFSe d = Documento();
        d.Origem = TOrigemDocumentoAjusteNFSe::odaFiscalForaRepositorio;
        d.MunicipioDocumento = 3550308;
        d.NumeroDocumento = "123";
        d.DescricaoDocumento = "NOTA FISCAL MODELO 1";
        f(d);
        return d;
    };
    // Uses code "102" because "101" with a non-fiscal origin would stop at the type step and never
    // reach the number and description checks.
    const auto recibo = [](auto f) {
        TDocumentoAjusteNFSe d = Documento("102");
        d.Origem = TOrigemDocumentoAjusteNFSe::odaNaoFiscal;
        d.NumeroDocumento = "7";
        d.DescricaoDocumento = "RECIBO";
        f(d);
        return d;
    };
    using Caso = teste::CasoConferencia<TDocumentoAjusteNFSe>;
    // The limits are tested from both sides: a key of 50 characters passes and one of 51 fails,
    // and a municipality of 999999 is one below the lowest accepted code. Blank text counts as
    // missing, so a key of two spaces and a number of one space fail. The type " 9 " is trimmed
    // first, so it fails for its missing description, not as an unknown type.
    const std::vector<Caso> casos = {
        {"key_type_4", Com([](auto& d) { d.TipoChaveDFe = "4"; }), chave},
        {"blank_key", Com([](auto& d) { d.ChaveDFe = "  "; }), chave},
        {"key_of_50", Com([](auto& d) { d.ChaveDFe = QString(50, QLatin1Char('1')); }), {}},
        {"key_of_51", Com([](auto& d) { d.ChaveDFe = QString(51, QLatin1Char('1')); }), chave},
        {"type_9_without_description", Com([](auto& d) { d.TipoChaveDFe = " 9 "; }), outro},
        {"type_9_with_description",
         Com([](auto& d) {
             // With type "9" the description turns from forbidden to required; the same text on
             // type "2" would be refused.
             d.TipoChaveDFe = "9";
             d.DescricaoTipoChave = "CUPOM";
         }),
         {}},
        {"type_2_with_description", Com([](auto& d) { d.DescricaoTipoChave = "NF-E"; }), outro},
        {"outside_without_municipality", fora([](auto& d) { d.MunicipioDocumento = 0; }),
         municipio},
        {"outside_municipality_of_6_digits", fora([](auto& d) { d.MunicipioDocumento = 999999; }),
         municipio},
        {"outside_complete", fora([](auto&) {}), {}},
        {"outside_without_number", fora([](auto& d) { d.NumeroDocumento = " "; }), fiscal},
        {"outside_without_description", fora([](auto& d) { d.DescricaoDocumento.clear(); }),
         fiscal},
        {"non_fiscal_complete", recibo([](auto&) {}), {}},
        {"non_fiscal_without_number", recibo([](auto& d) { d.NumeroDocumento.clear(); }),
         naoFiscal},
        {"not_informed",
         Com([](auto& d) { d.Origem = TOrigemDocumentoAjusteNFSe::odaNaoInformada; }),
         QStringLiteral("Selecione a origem do documento de ajuste.")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidarDocumentoAjuste(c.valor), c.mensagem) << c.nome;
}

// Checks the list's message: its numbering, the join with earlier text, the silence on valid lists
// and the limit of 1000.
TEST(DocumentosAjusteRPS, OneNumberedLinePerFaultyDocument) {
    TRascunhoRPS r;
    // The second document is valid and gives no line, yet the others keep the numbers 1, 3 and 4.
    // The fourth applies 200 of a total of 100.
    r.DocumentosAjuste = {Documento("106"), Documento(), Documento("99"),
                          Com([](auto& d) { d.ValorAplicado = M("200"); })};
    QString mensagem;
    ValidarDocumentosAjusteRPS(r, mensagem);
    EXPECT_EQ(mensagem,
              QStringLiteral("Documento de ajuste 1. Selecione um tipo de ajuste por documento da "
                             "NFS-e.\r\nDocumento de ajuste 3. Descreva o tipo de ajuste "
                             "informado como outras deducoes ou outros reembolsos.\r\n"
                             "Documento de ajuste 4. ") +
                  kValores);

    // Appended to what the message held, trimmed.
    QString anterior = QStringLiteral("Outra pendencia.");
    // The new line goes after the earlier one, separated by a line break, and the earlier text is
    // kept.
    r.DocumentosAjuste = {Documento("106")};
    ValidarDocumentosAjusteRPS(r, anterior);
    EXPECT_EQ(anterior, QStringLiteral("Outra pendencia.\r\nDocumento de ajuste 1. Selecione um "
                                       "tipo de ajuste por documento da NFS-e."));

    QString nada;
    // No fault adds nothing, not even a line break, so the message stays empty and can be used
    // again below.
    r.DocumentosAjuste = {Documento(), Documento("7")};
    ValidarDocumentosAjusteRPS(r, nada);
    EXPECT_EQ(nada, QString());

    // All 1001 documents are valid, so the limit gives the single line; it has no document number
    // because it concerns the whole list.
    r.DocumentosAjuste.assign(1001, Documento());
    ValidarDocumentosAjusteRPS(r, nada);
    EXPECT_EQ(nada, QStringLiteral("A DPS admite ate 1000 documentos de ajuste."));
    r.DocumentosAjuste.assign(1000, Documento());
    // A fresh message, because the previous one now holds the limit text. Exactly 1000 documents
    // are still accepted.
    QString mil;
    ValidarDocumentosAjusteRPS(r, mil);
    EXPECT_EQ(mil, QString());
}

// Shows which base each code enters and that the ISSQN sum depends on the flag.
TEST(DocumentosAjusteRPS, TheTwoSumsByCode) {
    // Changes the applied value alone; the total stays at 100 and never enters the sums.
    const auto doc = [](const char* codigo, const char* valor) {
        TDocumentoAjusteNFSe d = Documento(codigo);
        d.ValorAplicado = M(valor);
        return d;
    };
    struct Caso {
        std::vector<TDocumentoAjusteNFSe> docs;
        bool temISSQN;
        // Amounts are written as text and go through M like the inputs, so both sides are compared
        // as exact decimals.
        const char* issqn;
        const char* ibscbs;
    };
    // In the third case ISSQN takes 20 + 5.5 + 1 = 26.5, leaving out "105", while IBS/CBS takes 50
    // + 5.5 = 55.5, leaving out "7" and "99"; the padded " 105 " is still recognised. In the
    // fourth, without ISSQN, the first sum stays at zero and the second is unaffected. An empty
    // list gives zero for both.
    for (const Caso& c : {
             Caso{{doc("105", "50")}, true, "0", "50"},
             Caso{{doc("7", "50")}, true, "50", "0"},
             Caso{{doc(" 105 ", "50"), doc("7", "20"), doc("101", "5.5"), doc("99", "1")},
                  true,
                  "26.5",
                  "55.5"},
             Caso{{doc("105", "50"), doc("7", "20"), doc("101", "5.5")}, false, "0", "55.5"},
             Caso{{}, true, "0", "0"},
         }) {
        const TSomaDocumentosAjusteNFSe s = SomarDocumentosAjuste(c.docs, c.temISSQN);
        EXPECT_EQ(s.ISSQN, M(c.issqn));
        EXPECT_EQ(s.IBSCBS, M(c.ibscbs));
    }
}

}  // namespace
}  // namespace nfse
