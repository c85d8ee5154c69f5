/*
 * Checks the customer card's defaults, its required-field messages and its document cleaning,
 * along with the save flow that relies on them. The main test is parameterized: each case starts
 * from a new card, edits it and compares the whole message, so wording, order and line breaks are
 * all fixed. The same expected text is then asked of TFluxoGravacaoFichaCliente, which keeps the
 * flow and the validator in step. Completa and Itens build the cards and texts that the cases
 * share.
 */
#include "registrations/customers/core/ficha_cliente.h"

#include "registrations/customers/core/fluxo_gravacao_ficha_cliente.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using A = framework::TAcaoCadastroSimples;

const QString kCabecalho = QStringLiteral("Preencha os campos obrigatórios:");

// Builds the expected message: the heading, then one bullet per caption, in the order given. With
// no captions it would still return the heading, so cases where nothing is missing expect {}
// instead.
QString Itens(std::initializer_list<const char*> rotulos) {
    QString r = kCabecalho;
    for (const char* rotulo : rotulos)
        r += QStringLiteral("\r\n• ") + QString::fromUtf8(rotulo);
    return r;
}

// Fills the parents and birth date as well as the trade name, so the same card passes for "F" and
// for "J". UF isn't set here because NovaFichaCliente already supplies "MG".
TFichaCliente Completa(const QString& tipo) {
    TFichaCliente f = NovaFichaCliente(QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    f.Codigo = 1;
    f.Identificacao.Nome = "NOME";
    f.Identificacao.TipoPessoa = tipo;
    f.Identificacao.NomeFantasia = "FANTASIA";
    f.Identificacao.Documento = "52998224725";
    f.Identificacao.Inscricao = "123";
    f.Identificacao.Pai = "PAI";
    f.Identificacao.Mae = "MAE";
    f.Identificacao.Nascimento = QDate(1990, 1, 1);
    f.Endereco.Logradouro = "RUA";
    f.Endereco.Bairro = "BAIRRO";
    f.Endereco.Cidade = "CIDADE";
    return f;
}

TEST(NovaFichaClienteTest, HasTheDefaultsOfANewCustomer) {
    // The odd time, 03:02:01, shows that the moment passed in is stored whole, not cut to its
    // date.
    const QDateTime momento(QDate(2026, 5, 4), QTime(3, 2, 1));
    const TFichaCliente f = NovaFichaCliente(momento);
    EXPECT_EQ(f.DataCadastro, momento);
    EXPECT_EQ(f.Identificacao.TipoPessoa, "F");
    EXPECT_EQ(f.Identificacao.IndicadorIE, "9");
    EXPECT_EQ(f.Endereco.UF, "MG");
    EXPECT_EQ(f.EstadoCivil, "S");
    EXPECT_EQ(f.Situacao, "L");
    EXPECT_EQ(f.LimiteCredito.Raw(), 100) << "one cent";
    EXPECT_EQ(f.Salario.Raw(), 0);
    EXPECT_EQ(f.Codigo, 0);
    EXPECT_TRUE(f.Identificacao.Nome.isEmpty());
    EXPECT_FALSE(f.Identificacao.Nascimento.isValid());
    EXPECT_FALSE(f.ProdutorRural);
}

// One case of the table. nome ends up in the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct CasoObrigatorio {
    const char* nome;
    bool completo;
    std::function<void(TRascunhoFichaCliente&)> editar;
    QString esperado;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoObrigatorio. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CasoObrigatorio& c, std::ostream* os) {
    *os << c.nome;
}

class CamposObrigatoriosFichaTest : public ::testing::TestWithParam<CasoObrigatorio> {};

TEST_P(CamposObrigatoriosFichaTest, ListsTheMissingCaptionsInOrder) {
    TRascunhoFichaCliente r;
    r.Ficha = NovaFichaCliente(QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    // A code above zero makes this a card that the flow's Identificar accepts.
    r.Ficha.Codigo = 9;
    // The edit comes after the defaults, so a case states only its differences. A case that
    // assigns a whole card, as those with Completa do, replaces the code 9 with 1.
    GetParam().editar(r);
    EXPECT_EQ(ValidarRascunhoFicha(r, GetParam().completo), GetParam().esperado);
    // The flow refuses with the same text; a block needs nothing.
    TFluxoGravacaoFichaCliente fluxo(nullptr, framework::TPermissoesCadastroSimples::Todas(),
                                     GetParam().completo);
    EXPECT_EQ(fluxo.Preparar(A::csEditar, r, r), GetParam().esperado);
    // The draft is the same one that may have been refused just above, so deleting must succeed
    // even with fields missing.
    EXPECT_EQ(fluxo.Preparar(A::csExcluir, r, r), QString());
}

const auto kTelefone = [](const char* numero, const char* tipo) {
    return TTelefoneFichaCliente{QString::fromUtf8(numero), QString::fromUtf8(tipo)};
};

// The lambda at the end names each test after its case instead of its index. An expected {} is a
// null QString, which compares equal to the empty text of a valid draft.
INSTANTIATE_TEST_SUITE_P(
    Casos, CamposObrigatoriosFichaTest,
    ::testing::Values(
        CasoObrigatorio{"OffNameOnly",
                        false,
                        [](TRascunhoFichaCliente& r) { r.Ficha.Identificacao.Nome = "ANA"; },
                        {}},
        CasoObrigatorio{"OffNothing", false, [](TRascunhoFichaCliente&) {},
                        Itens({"Nome ou razão social"})},
        CasoObrigatorio{"OffBlankName", false,
                        [](TRascunhoFichaCliente& r) { r.Ficha.Identificacao.Nome = "   "; },
                        Itens({"Nome ou razão social"})},
        CasoObrigatorio{"OnNaturalPerson", true, [](TRascunhoFichaCliente&) {},
                        Itens({"Nome ou razão social", "CPF ou CNPJ", "Endereço", "Bairro",
                               "Cidade", "Nome do pai", "Nome da mãe", "Data de nascimento"})},
        CasoObrigatorio{"OnLegalTaxpayerWithoutUF", true,
                        [](TRascunhoFichaCliente& r) {
                            // An empty UF is not "EX", so the document and the registration are
                            // still required and UF itself is reported too. The indicator has to
                            // be set to "1", since the default "9" would not ask for the
                            // registration.
                            r.Ficha.Identificacao.TipoPessoa = "J";
                            r.Ficha.Identificacao.IndicadorIE = "1";
                            r.Ficha.Endereco.UF = "";
                        },
                        Itens({"Nome ou razão social", "CPF ou CNPJ", "Inscrição estadual",
                               "Endereço", "Bairro", "Cidade", "UF", "Nome fantasia"})},
        CasoObrigatorio{
            "OnForeign", true,
            [](TRascunhoFichaCliente& r) {
                // Same edits as the case above except for UF. "EX" drops the document and the
                // registration from the list, while the address and the trade name are still
                // required.
                r.Ficha.Identificacao.TipoPessoa = "J";
                r.Ficha.Identificacao.IndicadorIE = "1";
                r.Ficha.Endereco.UF = "EX";
            },
            Itens({"Nome ou razão social", "Endereço", "Bairro", "Cidade", "Nome fantasia"})},
        CasoObrigatorio{
            "OnComplete", true, [](TRascunhoFichaCliente& r) { r.Ficha = Completa("F"); }, {}},
        CasoObrigatorio{"OnCompleteLegal",
                        true,
                        [](TRascunhoFichaCliente& r) {
                            r.Ficha = Completa("J");
                            // Clears fields that only a natural person needs, which proves that
                            // "J" doesn't ask for them.
                            r.Ficha.Identificacao.Pai.clear();
                            r.Ficha.Identificacao.Nascimento = {};
                        },
                        {}},
        CasoObrigatorio{"PhoneWithoutType", true,
                        [](TRascunhoFichaCliente& r) {
                            // With the card complete, the phone's part is the whole text and must
                            // start without a blank line.
                            r.Ficha = Completa("F");
                            r.Telefones = {kTelefone("3133334444", "")};
                        },
                        "Telefone 1. " + Itens({"Tipo"})},
        CasoObrigatorio{
            "FieldsAndPhones", false,
            [](TRascunhoFichaCliente& r) {
                // The first phone is complete and adds nothing, yet it keeps its place, so the
                // other two are reported as 2 and 3. The second also shows that a blank counts as
                // empty. As full registration is off, the name is the only card field listed.
                r.Telefones = {kTelefone("1", "R"), kTelefone(" ", " "), kTelefone("", "C")};
            },
            Itens({"Nome ou razão social"}) + "\r\n\r\nTelefone 2. " + Itens({"Número", "Tipo"}) +
                "\r\n\r\nTelefone 3. " + Itens({"Número"})}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FluxoGravacaoFichaClienteTest, ACardIsIdentifiedByACodeAboveZero) {
    TFluxoGravacaoFichaCliente fluxo(nullptr, framework::TPermissoesCadastroSimples::Todas(),
                                     false);
    // Codigo starts at 0, which must not identify a card; 1 is the lowest value that does.
    TRascunhoFichaCliente r;
    EXPECT_FALSE(fluxo.Identificar(r));
    r.Ficha.Codigo = 1;
    EXPECT_TRUE(fluxo.Identificar(r));
}

TEST(DocumentoFichaClienteTest, SeparatorsAreDroppedByEachRule) {
    // The third row is the one that separates the two rules: both drop the blank, but only
    // NormalizarDocumento drops the parentheses and the comma. The first row also covers blanks
    // around the number, and the last covers empty input.
    const struct {
        const char* entrada;
        const char* digitos;
        const char* normalizado;
    } casos[] = {
        {" 529.982.247-25 ", "52998224725", "52998224725"},
        {"11.222.333/0001-81", "11222333000181", "11222333000181"},
        {"(11) 222,333", "(11)222,333", "11222333"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(SomenteDigitosDocumento(c.entrada), c.digitos) << c.entrada;
        EXPECT_EQ(NormalizarDocumento(c.entrada), c.normalizado) << c.entrada;
    }
}

}  // namespace
}  // namespace registrations
