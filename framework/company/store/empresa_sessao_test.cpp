/*
 * Exercises the company editing session against a test database: opening for insertion or for
 * editing, setting columns, validating and saving, then reading the row back with separate
 * queries. The fixture supplies the database, the validators and a set of acceptable values, so a
 * test usually opens a session, calls Preencher, changes a column or two and saves. Salvar goes
 * through the validators, while Gravar is called directly where two sessions compete for the same
 * row. The last two tests need no database and check the rule functions with lambdas standing for
 * the lookups.
 */
#include "framework/company/store/empresa_sessao.h"

#include "framework/company/store/relatorio_empresa.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"

#include "framework/testing/banco_sessao_teste.h"
#include "platform/base/currency.h"
#include "platform/fxutil/cpf_cnpj.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using platform::base::Currency;

// Turns the outcome of f into text, so a failure can be compared in one expression. Only DbError
// is caught; another exception type escapes and fails the test.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::db::DbError& e) {
        return e.Mensagem();
    }
    // A fixed text for success: a call that should have failed then shows up as a plain mismatch
    // in the expectation.
    return QStringLiteral("sem erro");
}

class EmpresaSessaoTest : public ::testing::Test {
protected:
    // The validators as the window passes them; the state registration and postal code ones
    // are stand-ins that accept the values used here.
    void Salvar(TEmpresaSessaoCadastroFireDAC& s, bool& indeterminada) {
        s.Salvar(
            indeterminada, [](const QString& d) { return platform::fxutil::CPFouCNPJValido(d); },
            [this](const QString& ie, const QString& uf, QString& msg) {
                // Counts the calls, so a test can prove that validation stopped before this step
                // or skipped it.
                ++inscricoes_;
                // The message is set even for an accepted number. Carrying uf in it lets a test
                // check which state the session passed.
                msg = QStringLiteral("IE de ") + uf;
                return ie == QLatin1String("0620000000001");
            },
            [](const QString& cep, const QString&, bool vazioErro) {
                // An empty result means accepted; only an empty postal code with vazioErro set is
                // refused.
                return cep.isEmpty() && vazioErro ? QStringLiteral("CEP vazio") : QString();
            });
    }
    // Sets the eleven columns a new company still lacks after its defaults. EMP_UF is not among
    // them because Abrir(true) already gives it "MG". A test that needs a bad value overrides it
    // after this call.
    void Preencher(TEmpresaSessaoCadastroFireDAC& s) {
        const QList<std::pair<QString, QVariant>> valores{{"EMP_RAZAOSOCIAL", "LOJA EXEMPLO LTDA"},
                                                          {"EMP_NOMEFANTASIA", "LOJA"},
                                                          {"EMP_CNPJCPF", "11222333000181"},
                                                          {"EMP_INSCESTRG", "0620000000001"},
                                                          {"EMP_FONE", "3133334444"},
                                                          {"EMP_ENDERECO", "RUA A"},
                                                          {"EMP_NUMERO", "10"},
                                                          {"EMP_BAIRRO", "CENTRO"},
                                                          {"EMP_CIDADE", "Belo Horizonte"},
                                                          {"EMP_CEP", "30110000"},
                                                          {"EMP_RESPONSAVEL", "JOSE"}};
        for (const auto& [coluna, valor] : valores) {
            s.DefinirValor(coluna, valor);
        }
    }

    // Built anew with the fixture for each test. The tests rely on starting without a company row,
    // since Abrir(true) is refused once one exists.
    teste::BancoSessao banco_;
    // Calls made to the state registration validator; set it back to 0 before the save being
    // measured.
    int inscricoes_ = 0;
};

TEST_F(EmpresaSessaoTest, NewCompanyStartsWithTheDefaultsAndSavesThem) {
    // Opening for editing needs an existing row, and the table is still empty here.
    EXPECT_EQ(Mensagem([] { TEmpresaSessaoCadastroFireDAC().Abrir(false); }),
              "Empresa não encontrada.");
    TEmpresaSessaoCadastroFireDAC s;
    s.Abrir(true);
    EXPECT_TRUE(s.Inclusao());
    EXPECT_EQ(s.Valor("EMP_IDEMPRESA").toInt(), 1);
    EXPECT_EQ(s.Valor("EMP_UF").toString(), "MG");
    EXPECT_EQ(s.Valor("EMP_REGIMETRIBUTARIO").toString(), "S");
    EXPECT_EQ(s.Valor("EMP_CONFIRMASUPERVISOR").toString(), "S");
    EXPECT_EQ(s.Valor("EMP_MARGEM_PADRAO").value<Currency>(), Currency::FromInt(15));
    EXPECT_TRUE(s.Valor("EMP_CNAE").isNull());

    bool indeterminada = false;
    // Only the defaults are set, so the save is refused with one missing caption per line.
    // Checking the start, one middle entry and the end pins the order without repeating the whole
    // list.
    const QString pendencias = Mensagem([&] { Salvar(s, indeterminada); });
    EXPECT_TRUE(pendencias.startsWith("Preencha os campos obrigatórios.\r\n\r\nRazão Social\r\n"));
    EXPECT_TRUE(pendencias.contains("\r\nFone\r\n"));
    EXPECT_TRUE(pendencias.endsWith("\r\nResponsável"));

    Preencher(s);
    // 0 stands for no CNAE and must reach the row as null, which the query below checks.
    s.DefinirValor("EMP_CNAE", 0);
    Salvar(s, indeterminada);
    // The same session turns from insertion to editing once the save succeeds, so a further save
    // would update the row.
    EXPECT_FALSE(s.Inclusao());
    EXPECT_FALSE(s.Alterado());
    EXPECT_FALSE(indeterminada);
    EXPECT_TRUE(banco_.Scalar("select EMP_CNAE from TBEMPRESA where EMP_IDEMPRESA = 1").isNull());
    // These columns were never set by the test, so their values prove that the defaults are
    // written too.
    EXPECT_EQ(banco_.Scalar("select EMP_NFQUANTITEM from TBEMPRESA").toInt(), 10);
    EXPECT_EQ(banco_.Scalar("select GS1_QT_DIAS_VALIDADE from TBEMPRESA").toInt(), 15);
    EXPECT_EQ(banco_.Scalar("select EMP_IND_NAT_PJ from TBEMPRESA").toString(), "00");

    // The table holds a single company: a second insertion is refused at opening, before anything
    // can be typed.
    EXPECT_EQ(Mensagem([] { TEmpresaSessaoCadastroFireDAC().Abrir(true); }),
              "Já existe uma empresa cadastrada. Reabra a ficha.");
}

TEST_F(EmpresaSessaoTest, ConcurrentEditsOfTheSameColumnFailAndKeepTheUsersValues) {
    {
        TEmpresaSessaoCadastroFireDAC s;
        s.Abrir(true);
        Preencher(s);
        bool indeterminada = false;
        Salvar(s, indeterminada);
    }
    TEmpresaSessaoCadastroFireDAC a;
    TEmpresaSessaoCadastroFireDAC b;
    // Both sessions read the row before either writes, so b still holds the old name as its
    // reading when a stores "PRIMEIRA".
    a.Abrir(false);
    b.Abrir(false);
    a.DefinirValor("EMP_RAZAOSOCIAL", "PRIMEIRA");
    bool indeterminada = false;
    a.Gravar(indeterminada);

    b.DefinirValor("EMP_RAZAOSOCIAL", "SEGUNDA");
    const QString erro = Mensagem([&] { b.Gravar(indeterminada); });
    EXPECT_TRUE(erro.startsWith("Não foi possível gravar a empresa. ")) << qPrintable(erro);
    // The text must be longer than the fixed prefix, which proves that a cause is appended to it.
    EXPECT_GT(erro.size(), QStringLiteral("Não foi possível gravar a empresa. ").size());
    // A refused update has a known outcome, unlike a commit whose answer is lost. The typed value
    // stays in b and still counts as a change.
    EXPECT_FALSE(indeterminada);
    EXPECT_EQ(b.Valor("EMP_RAZAOSOCIAL").toString(), "SEGUNDA");
    EXPECT_TRUE(b.Alterado());
    EXPECT_EQ(banco_.Scalar("select EMP_RAZAOSOCIAL from TBEMPRESA").toString(), "PRIMEIRA");

    // A change of another column goes through and leaves the concurrent one.
    TEmpresaSessaoCadastroFireDAC c;
    c.Abrir(false);
    TEmpresaSessaoCadastroFireDAC d;
    d.Abrir(false);
    c.DefinirValor("EMP_NOMEFANTASIA", "NOVA FANTASIA");
    c.Gravar(indeterminada);
    // d read the row before c saved, so its copy of EMP_NOMEFANTASIA is out of date. The expected
    // "NOVA FANTASIA" shows that saving d writes neither that old value back nor fails because of
    // it.
    d.DefinirValor("EMP_EMAIL", "loja@exemplo.com.br");
    d.Gravar(indeterminada);
    EXPECT_EQ(banco_
                  .Scalar("select EMP_NOMEFANTASIA || '|' || EMP_EMAIL || '|' || "
                          "EMP_RAZAOSOCIAL from TBEMPRESA")
                  .toString(),
              "NOVA FANTASIA|loja@exemplo.com.br|PRIMEIRA");
}

TEST_F(EmpresaSessaoTest, ValidationStopsAtTheFirstFailingDocument) {
    TEmpresaSessaoCadastroFireDAC s;
    s.Abrir(true);
    Preencher(s);
    bool indeterminada = false;
    // Reduces a save to the refused field and its message. ciNenhum with an empty message means
    // that Salvar went through, so the row has then really been stored.
    auto campo = [&]() {
        try {
            Salvar(s, indeterminada);
        } catch (const EValidacaoEmpresa& e) {
            return std::make_pair(e.Campo(), e.Mensagem());
        }
        return std::make_pair(TCampoInvalidoEmpresa::ciNenhum, QString());
    };
    // Eleven digits are checked as a CPF. The check digits for 123456789 are 09, so the ending 00
    // is refused.
    s.DefinirValor("EMP_CNPJCPF", "12345678900");
    EXPECT_EQ(campo(), std::make_pair(TCampoInvalidoEmpresa::ciDocumento,
                                      QStringLiteral("CPF digitado inválido")));
    // The document is checked first, and its failure must keep the state registration validator
    // from running.
    EXPECT_EQ(inscricoes_, 0);
    // Fourteen digits are checked as a CNPJ; the valid number ends in 81, so changing its last
    // digit to 0 breaks it.
    s.DefinirValor("EMP_CNPJCPF", "11222333000180");
    EXPECT_EQ(campo(), std::make_pair(TCampoInvalidoEmpresa::ciDocumento,
                                      QStringLiteral("CNPJ digitado inválido")));
    s.DefinirValor("EMP_CNPJCPF", "11222333000181");
    s.DefinirValor("EMP_INSCESTRG", "123");
    EXPECT_EQ(campo(), std::make_pair(TCampoInvalidoEmpresa::ciInscricaoEstadual,
                                      QStringLiteral("a Inscrição Estadual digitada não é "
                                                     "válida, IE de MG")));
    // A valid CPF skips the state registration.
    s.DefinirValor("EMP_CNPJCPF", "12345678909");
    // The previous case did call the validator, so the count must restart for this one.
    inscricoes_ = 0;
    EXPECT_EQ(campo().first, TCampoInvalidoEmpresa::ciNenhum);
    EXPECT_EQ(inscricoes_, 0);
    // Leaving insertion mode confirms that the row was saved, not merely that no validation error
    // came out.
    EXPECT_FALSE(s.Inclusao());
}

TEST_F(EmpresaSessaoTest, PrintDataComesFromTheSavedRow) {
    TConsultaRelatorioCadastroEmpresaFireDAC consulta(kDefinicaoConexao);
    TDadosRelatorioCadastroEmpresa dados;
    // A leftover from an earlier query must not survive a search that finds nothing, or it could
    // be printed as company data.
    dados.Cidade = "lixo";
    EXPECT_FALSE(consulta.TentarConsultar(1, dados));
    EXPECT_TRUE(dados == TDadosRelatorioCadastroEmpresa());
    // Code 0 is refused as an argument, while 1 is acceptable but has no row yet, hence the two
    // exception types.
    EXPECT_THROW(CarregarDadosRelatorioEmpresa(consulta, 0, dados), EArgumentException);
    EXPECT_THROW(CarregarDadosRelatorioEmpresa(consulta, 1, dados), EInvalidOpException);

    TEmpresaSessaoCadastroFireDAC s;
    s.Abrir(true);
    Preencher(s);
    s.DefinirValor("EMP_COMPLEMENTO", "SALA 2");
    bool indeterminada = false;
    Salvar(s, indeterminada);
    // The query opens its own connection, so finding the values there shows that the save was
    // committed.
    CarregarDadosRelatorioEmpresa(consulta, 1, dados);
    EXPECT_EQ(dados.RazaoSocial, "LOJA EXEMPLO LTDA");
    EXPECT_EQ(dados.CNPJCPF, "11222333000181");
    EXPECT_EQ(dados.Telefone, "3133334444");
    EXPECT_EQ(dados.Complemento, "SALA 2");
    EXPECT_EQ(dados.Cidade, "Belo Horizonte");
    EXPECT_EQ(dados.UnidadeFederativa, "MG");
    EXPECT_EQ(dados.CEP, "30110000");
}

TEST_F(EmpresaSessaoTest, StateAndRegimeChangesFollowTheRules) {
    TEmpresaSessaoCadastroFireDAC s;
    s.Abrir(true);
    Preencher(s);
    s.DefinirValor("EMP_PC_CREDITO_ICMS_SN", QVariant::fromValue(Currency::FromInt(3)));
    // "S" is already the regime of a new company, and the credit of 3 stays. Moving to "N" below
    // resets it to zero.
    s.AlterarRegimeTributario("S");
    EXPECT_EQ(s.Valor("EMP_PC_CREDITO_ICMS_SN").value<Currency>(), Currency::FromInt(3));
    s.AlterarRegimeTributario("N");
    EXPECT_EQ(s.Valor("EMP_PC_CREDITO_ICMS_SN").value<Currency>(), Currency());
    s.AlterarUF("SP");
    // The city belonged to the previous state, so it is cleared along with the change.
    EXPECT_TRUE(s.Valor("EMP_CIDADE").isNull());
    EXPECT_EQ(s.Valor("EMP_UF").toString(), "SP");
}

TEST(RegrasEmpresaTest, TypedCnaeSeriesAndCarneNote) {
    auto cadastrado = [](int c) { return c == 4711302; };
    EXPECT_TRUE(ValidarCNAEDigitado(0, cadastrado).isEmpty());
    // Zero and negative codes pass although the lookup knows neither: they count as no code typed.
    EXPECT_TRUE(ValidarCNAEDigitado(-5, cadastrado).isEmpty());
    EXPECT_TRUE(ValidarCNAEDigitado(4711302, cadastrado).isEmpty());
    EXPECT_EQ(ValidarCNAEDigitado(4711399, cadastrado), "Código do CNAE digitado inválido!");
    // The lookup takes an int and this number does not fit in 32 bits, so it must be refused and
    // not cut down to some other code.
    EXPECT_EQ(ValidarCNAEDigitado(99999999999, cadastrado), "Código do CNAE digitado inválido!");
    EXPECT_TRUE(ValidarSerieNumeroDFe(0).isEmpty());
    EXPECT_FALSE(ValidarSerieNumeroDFe(-1).isEmpty());
    // Line breaks are removed without a blank in their place, which joins "pague" and "em" into
    // "PAGUEEM".
    EXPECT_EQ(NormalizarObservacaoCarne("pague\r\nem dia"), "PAGUEEM DIA");
    EXPECT_EQ(NormalizarObservacaoCarne(QString(600, 'a')).size(), 500);
}

TEST(PendenciasEmpresaTest, ServiceCompaniesAlsoNeedMunicipalRegistrationAndCnae) {
    // Two zeros with different meanings: EMP_CNAE at 0 is reported as missing, while
    // EMP_NFQUANTITEM at 0 counts as filled. A name of blanks only is missing too.
    QHash<QString, QVariant> linha{{"EMP_PRESTASERVICO", "S"},
                                   {"EMP_CNAE", 0},
                                   {"EMP_NFQUANTITEM", 0},
                                   {"EMP_RAZAOSOCIAL", "  "}};
    // Captures linha by reference, so the edits below are seen by the next call; an absent column
    // gives an invalid QVariant.
    auto valor = [&](const QString& c) { return linha.value(c); };
    QString p = PendenciasCadastroEmpresa(valor);
    EXPECT_TRUE(p.contains("\r\nRazão Social\r\n"));
    EXPECT_FALSE(p.contains("Quantidade de Itens"));  // a numeric 0 is filled
    EXPECT_TRUE(p.endsWith("Série do MDF-e\r\nInscrição municipal\r\nCNAE"));
    linha["EMP_CNAE"] = 4711302;
    linha["EMP_INSCMUNICIPAL"] = "123";
    EXPECT_TRUE(PendenciasCadastroEmpresa(valor).endsWith("Série do MDF-e"));
    linha["EMP_PRESTASERVICO"] = "N";
    // The CNAE is missing again, but it is only demanded when EMP_PRESTASERVICO is "S".
    linha["EMP_CNAE"] = QVariant();
    EXPECT_TRUE(PendenciasCadastroEmpresa(valor).endsWith("Série do MDF-e"));
}

}  // namespace
}  // namespace framework
