/*
 * Tests of the helpers shared by the CIOT steps, run on in-memory values with no fixture or shared
 * state. Most tests walk a table of inputs and expected results, so a new case is one more row.
 * The later tests build small operations through DocumentoPara, which fills in the recipient that
 * DestinatarioComumCIOT and AplicarContratantesCIOT read. Expected values are compared exactly,
 * error text and list order included, so a change of wording or order fails here too.
 */
#include "transport/ciot/operacao/core/operacao_ciot.h"

#include <gtest/gtest.h>

#include "platform/base/excecoes.h"

namespace transport {
namespace {

// A tab counts as a blank, and letters are kept and upper-cased, since a document may hold letters
// as in 12ABC34501DE35.
TEST(OperacaoCIOT, NormalizaDocumentos) {
    const struct {
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"  11.222.333/0001-81 ", "11222333000181"},
        {"12.abc.345/01de-35", "12ABC34501DE35"},
        {"529.982.247_25", "52998224725"},
        {"", ""},
        {"ab c\t", "ABC"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NormalizarDocumentoCIOT(QString::fromUtf8(c.entrada)),
                  QString::fromUtf8(c.esperado))
            << c.entrada;
}

// Case and outer blanks do not matter. The "ç" is read as "c" for savings only: "CONTA çORRENTE"
// has to stay 0, so folding every "ç" before comparing would break this case.
TEST(OperacaoCIOT, CodigoDoMeioDePagamento) {
    const struct {
        const char* texto;
        int codigo;
    } casos[] = {
        {" PIX ", 1},
        {"pix", 1},
        {"Conta Corrente", 2},
        {"conta poupança", 3},
        {"CONTA POUPANÇA", 3},
        {"CONTA POUPANCA", 3},
        {"conta de pagamento", 4},
        {"OUTROS", 5},
        {"CONTA çORRENTE", 0},
        {"BOLETO", 0},
        {"", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CodigoMeioPagamentoCIOT(QString::fromUtf8(c.texto)), c.codigo) << c.texto;
}

// Payment values start at 1 because 0 means "no such means"; the other three tables start at 0.
// Reordering rows or changing a caption fails here.
TEST(OperacaoCIOT, TabelasDeCodigosLinhaALinha) {
    const struct {
        const dfe::TTabelaCodigos& tabela;
        int valor;
        const char* codigo;
        const char* texto;
    } linhas[] = {
        {TabelaMeioPagamentoCIOT(), 1, "PIX", "Pix"},
        {TabelaMeioPagamentoCIOT(), 2, "CONTA CORRENTE", "Conta corrente"},
        {TabelaMeioPagamentoCIOT(), 3, "CONTA POUPANCA", "Conta poupança"},
        {TabelaMeioPagamentoCIOT(), 4, "CONTA DE PAGAMENTO", "Conta de pagamento"},
        {TabelaMeioPagamentoCIOT(), 5, "OUTROS", "Outros"},
        {TabelaCanalCIOT(), 0, "ANTT", "ANTT direta"},
        {TabelaCanalCIOT(), 1, "EFRETE", "eFrete"},
        {TabelaCanalCIOT(), 2, "PAMCARD", "Pamcard"},
        {TabelaSituacaoCIOT(), 0, "RASCUNHO", "RASCUNHO"},
        {TabelaSituacaoCIOT(), 1, "CONFIRMADO", "CONFIRMADO"},
        {TabelaSituacaoCIOT(), 2, "CANCELADO", "CANCELADO"},
        {TabelaSituacaoCIOT(), 3, "ENCERRADO", "ENCERRADO"},
        {TabelaModalidadeCIOT(), 0, "LOTACAO", "Lotação"},
        {TabelaModalidadeCIOT(), 1, "FRACIONADA", "Fracionada"},
        {TabelaModalidadeCIOT(), 2, "TAC_AGREGADO", "TAC agregado"},
    };
    for (const auto& l : linhas) {
        EXPECT_EQ(l.tabela.Codigo(l.valor), QString::fromUtf8(l.codigo));
        EXPECT_EQ(l.tabela.Texto(l.valor), QString::fromUtf8(l.texto));
        // Starts as false, so the check below passes only if the lookup itself reports success.
        bool ok = false;
        // The lookup by code ignores case: "pix" has to give 1 just as "PIX" does.
        EXPECT_EQ(l.tabela.Valor(ok, QString::fromUtf8(l.codigo).toLower()), l.valor);
        EXPECT_TRUE(ok) << l.codigo;
        EXPECT_EQ(l.tabela.ValorExatoTexto(QString::fromUtf8(l.texto), "CIOT"), l.valor);
    }
    // The constants and the table rows are written separately, so these checks tie one of each
    // kind to its row.
    EXPECT_EQ(kCanalANTT, TabelaCanalCIOT().Codigo(0));
    EXPECT_EQ(kModalidadeTACAgregadoCIOT, TabelaModalidadeCIOT().Codigo(2));
    EXPECT_EQ(kSituacaoRascunhoCIOT, TabelaSituacaoCIOT().Codigo(0));
}

TEST(OperacaoCIOT, SomaDeParcelasExata) {
    // No instalments sum to zero rather than to an error.
    EXPECT_EQ(SomarParcelasCIOT({}), Currency());
    // 0,1 + 0,2 + 1234567,0001 has to give 1234567,3001 to the fourth decimal, which binary
    // floating point would not guarantee.
    const QList<TParcelaCIOT> parcelas = {{1, *Currency::Parse("0,1")},
                                          {2, *Currency::Parse("0,2")},
                                          {3, *Currency::Parse("1234567,0001")}};
    EXPECT_EQ(SomarParcelasCIOT(parcelas), *Currency::Parse("1234567,3001"));
}

TEST(OperacaoCIOT, TotalDeEixos) {
    auto impl = [](std::initializer_list<int> eixos) {
        QList<TImplementoCIOT> lista;
        for (int e : eixos) {
            TImplementoCIOT i;
            i.Eixos = e;
            lista.append(i);
        }
        return lista;
    };
    // 3 for the tractor plus 2 and 3 for the implements gives 8. With implements of 2 and 0 the
    // result is 0, not 5, so an incomplete set never looks like a valid smaller total.
    EXPECT_EQ(TotalEixosCIOT(3, impl({2, 3})), 8);
    EXPECT_EQ(TotalEixosCIOT(3, impl({})), 3);
    EXPECT_EQ(TotalEixosCIOT(3, impl({2, 0})), 0);
    EXPECT_EQ(TotalEixosCIOT(0, impl({2, 3})), 0);
    EXPECT_EQ(TotalEixosCIOT(-1, impl({})), 0);
}

TEST(OperacaoCIOT, LeituraDeAngulos) {
    const TAnguloCIOT a = LerAnguloCIOT(QStringLiteral("-23,123456"), QStringLiteral("a latitude"));
    EXPECT_TRUE(a.Informado);
    EXPECT_DOUBLE_EQ(a.Valor, -23.123456);
    // Outer spaces, a plus sign and a decimal point are all accepted.
    EXPECT_DOUBLE_EQ(LerAnguloCIOT(QStringLiteral(" +180.5 "), QStringLiteral("x")).Valor, 180.5);
    EXPECT_DOUBLE_EQ(LerAnguloCIOT(QStringLiteral("046"), QStringLiteral("x")).Valor, 46.0);
    // Blank text is a valid answer meaning "not informed", so it does not raise.
    EXPECT_FALSE(LerAnguloCIOT(QStringLiteral("  "), QStringLiteral("x")).Informado);
    EXPECT_FALSE(LerAnguloCIOT(QString(), QStringLiteral("x")).Informado);

    // Each entry breaks one limit: seven decimals, four integer digits, a missing digit beside the
    // comma, an exponent, a doubled sign or separator. Line breaks are refused even at the ends,
    // where spaces are accepted, and so are digits outside 0 to 9.
    for (const char* ruim : {"-23,1234567", "1000", "10\n", "\n10", "10\n5", "1e2", "10,", ",5",
                             "--1", "1.2.3", "١٢"}) {
        try {
            LerAnguloCIOT(QString::fromUtf8(ruim), QStringLiteral("a longitude da origem"));
            // Reached only when no exception was raised, so a wrongly accepted text is reported by
            // its value.
            ADD_FAILURE() << ruim;
        } catch (const platform::base::EArgumentException& e) {
            // The field name goes into the message as given, so callers pass it with its article,
            // as in "a longitude da origem".
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral(
                          "Informe a longitude da origem em graus decimais, com até seis casas."));
        }
    }
}

TEST(OperacaoCIOT, ParteDocumentoCompleta) {
    // Complement, CEP and municipality are left blank or zero on purpose: a party is complete
    // without them.
    TParteDocumentoCIOT p{"11222333000181", "Nome", "Rua", "10", "", "Centro", "", 0};
    EXPECT_TRUE(ParteDocumentoCompletaCIOT(p));
    p.Documento = "52998224725";
    EXPECT_TRUE(ParteDocumentoCompletaCIOT(p));
    for (auto mudar : std::initializer_list<void (*)(TParteDocumentoCIOT&)>{
             [](TParteDocumentoCIOT& x) { x.Documento = "1122233300018"; },
             [](TParteDocumentoCIOT& x) { x.Nome.clear(); },
             [](TParteDocumentoCIOT& x) { x.Logradouro.clear(); },
             [](TParteDocumentoCIOT& x) { x.Numero.clear(); },
             [](TParteDocumentoCIOT& x) { x.Bairro.clear(); }}) {
        // A fresh copy for each change, so exactly one field is wrong at a time.
        TParteDocumentoCIOT q = p;
        mudar(q);
        EXPECT_FALSE(ParteDocumentoCompletaCIOT(q));
    }
}

TDocumentoViagemCIOT DocumentoPara(const QString& destinatario) {
    TDocumentoViagemCIOT d;
    d.Tipo = kTipoDocumentoNFeCIOT;
    d.Destinatario.Documento = destinatario;
    return d;
}

TEST(OperacaoCIOT, DestinatarioComum) {
    EXPECT_EQ(DestinatarioComumCIOT({}), QString());
    // Both spellings normalise to the same 14 characters, so they count as one recipient and the
    // normalised form is returned.
    EXPECT_EQ(DestinatarioComumCIOT(
                  {DocumentoPara("11.222.333/0001-81"), DocumentoPara("11222333000181")}),
              QStringLiteral("11222333000181"));
    EXPECT_EQ(DestinatarioComumCIOT({DocumentoPara("11222333000181"), DocumentoPara("123")}),
              QString());
    EXPECT_EQ(
        DestinatarioComumCIOT({DocumentoPara("11222333000181"), DocumentoPara("52998224725")}),
        QString());
    // A document without a recipient makes the answer empty; it is not skipped in favour of the
    // one that is filled.
    EXPECT_EQ(DestinatarioComumCIOT({DocumentoPara(""), DocumentoPara("52998224725")}), QString());
}

TEST(OperacaoCIOT, ContratantesDoManifesto) {
    TRascunhoCIOT r;
    r.Documentos = {DocumentoPara("52998224725")};
    // The formatted and plain spellings are one contractor and the blank is dropped, leaving one:
    // full load, with that contractor as the principal.
    AplicarContratantesCIOT(r, {"11.222.333/0001-81", "11222333000181", ""});
    EXPECT_EQ(r.Modalidade, kModalidadeLotacaoCIOT);
    EXPECT_EQ(r.DocumentoContratante, QStringLiteral("11222333000181"));
    EXPECT_TRUE(r.ContratantesAdicionais.isEmpty());
    EXPECT_EQ(r.DocumentoDestinatario, QStringLiteral("52998224725"));

    TRascunhoCIOT f;
    f.DocumentoContratante = "99";
    // Two distinct contractors remain, in order of first appearance. The load becomes fractional,
    // both go to the additional list and the previous principal "99" is cleared.
    AplicarContratantesCIOT(f, {"12abc34501de35", "11222333000181", "12.ABC.345/01DE-35"});
    EXPECT_EQ(f.Modalidade, kModalidadeFracionadaCIOT);
    EXPECT_EQ(f.DocumentoContratante, QString());
    EXPECT_EQ(f.ContratantesAdicionais, QStringList({"12ABC34501DE35", "11222333000181"}));

    // None: modality and contractors stay, the recipient is always set.
    TRascunhoCIOT n;
    n.Modalidade = kModalidadeTACAgregadoCIOT;
    n.DocumentoContratante = "11222333000181";
    n.DocumentoDestinatario = "antigo";
    AplicarContratantesCIOT(n, {"", " "});
    EXPECT_EQ(n.Modalidade, kModalidadeTACAgregadoCIOT);
    EXPECT_EQ(n.DocumentoContratante, QStringLiteral("11222333000181"));
    EXPECT_EQ(n.DocumentoDestinatario, QString());

    TRascunhoCIOT gravada;
    // A non-zero Id marks a stored operation; the comparison with the copy covers every field, the
    // recipient included.
    gravada.Id = 7;
    gravada.Modalidade = kModalidadeTACAgregadoCIOT;
    gravada.DocumentoDestinatario = "x";
    const TRascunhoCIOT antes = gravada;
    AplicarContratantesCIOT(gravada, {"11222333000181", "52998224725"});
    EXPECT_EQ(gravada, antes);
}

}  // namespace
}  // namespace transport
