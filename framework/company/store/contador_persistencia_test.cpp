/*
 * Tests the accountant's save through ValidarEGravarContador and the real persistence, against a
 * test database. One test follows two dialogs that read the same state, to show insert, update and
 * refusal of stale data. The parameterized suite spoils one field of a complete record at a time
 * and checks the message, the field reported and that no row was written.
 */
#include "framework/company/store/contador_persistencia.h"

#include "framework/testing/banco_sessao_teste.h"
#include "platform/fxutil/cpf_cnpj.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using C = TCampoContador;

// Leaves CNPJ, complement, phone and fax empty, so a successful save of this record also shows
// that those four are optional.
TDadosContador Completo() {
    TDadosContador d;
    d[C::ctNome] = "MARIA CONTADORA";
    d[C::ctCPF] = "12345678909";
    d[C::ctCRC] = "MG-012345/O";
    d[C::ctEndereco] = "RUA B";
    d[C::ctNumero] = "100";
    d[C::ctBairro] = "CENTRO";
    d[C::ctCidade] = "Belo Horizonte";
    d[C::ctUF] = "MG";
    d[C::ctCEP] = "30110000";
    d[C::ctEmail] = "maria@exemplo.com.br";
    return d;
}

// Postal codes are checked by their length here; the real validator is passed by the window.
QString CEPTeste(const QString& cep, const QString&, bool) {
    return cep.size() == 8 ? QString() : QStringLiteral("CEP com %1 dígitos.").arg(cep.size());
}

// Uses the real check-digit rule, so documents in the test data must have correct digits wherever
// a save is expected to succeed.
bool DocumentoTeste(const QString& d) {
    return platform::fxutil::CPFouCNPJValido(d);
}

// GoogleTest builds a new fixture for each test, and the tests count on TB_CONTADOR being empty at
// the start.
class ContadorTest : public ::testing::Test {
protected:
    TConfirmacaoCadastro Gravar(const TRegistroContador& original, const TDadosContador& dados,
                                QString& msg, C& campo) {
        return ValidarEGravarContador(persistencia_, original, dados, msg, campo, CEPTeste,
                                      DocumentoTeste);
    }
    teste::BancoSessao banco_;
    TContadorPersistenciaFireDAC persistencia_;
};

TEST_F(ContadorTest, FirstSaveInsertsRowOneAndAStaleDialogIsRefused) {
    const TRegistroContador vazio = persistencia_.Carregar();
    EXPECT_FALSE(vazio.Existe);
    // A second reading taken before the first save; it stands for another dialog opened while
    // there was no row.
    const TRegistroContador outroDialogo = persistencia_.Carregar();

    QString msg;
    // Starts as a field that the checks are not expected to report here.
    C campo = C::ctEmail;
    EXPECT_EQ(Gravar(vazio, Completo(), msg, campo), TConfirmacaoCadastro::ccConfirmada)
        << qPrintable(msg);
    EXPECT_EQ(banco_.Scalar("select ID_CONTADOR from TB_CONTADOR").toInt(), 1);
    const TRegistroContador lido = persistencia_.Carregar();
    EXPECT_TRUE(lido.Existe);
    EXPECT_TRUE(lido.Dados == Completo());

    auto outro = Completo();
    outro[C::ctNome] = "OUTRO";
    // outroDialogo says that no row exists, but the first save has created one, so the comparison
    // in Gravar fails.
    EXPECT_EQ(Gravar(outroDialogo, outro, msg, campo), TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg,
              "O cadastro do contador foi alterado em outra sessão. Reabra a tela antes de "
              "gravar.");

    // The dialog that read the saved row updates it.
    outro[C::ctCNPJ] = "11222333000181";
    EXPECT_EQ(Gravar(lido, outro, msg, campo), TConfirmacaoCadastro::ccConfirmada);
    EXPECT_EQ(banco_.Scalar("select NOME || '|' || CNPJ from TB_CONTADOR").toString(),
              "OUTRO|11222333000181");
    // Still one row: the second save updated it rather than inserting another.
    EXPECT_EQ(banco_.Scalar("select count(*) from TB_CONTADOR").toInt(), 1);
    // Its reading is stale now.
    EXPECT_EQ(Gravar(lido, Completo(), msg, campo), TConfirmacaoCadastro::ccRejeitada);
}

// One case: the field to overwrite in a complete record, its new value, and the field and message
// expected.
struct CasoContador {
    const char* nome;
    C campoAlterado;
    const char* valor;
    C campoEsperado;
    const char* mensagem;
};

class ContadorValidacao : public ContadorTest,
                          public ::testing::WithParamInterface<CasoContador> {};

TEST_P(ContadorValidacao, StopsAtTheFirstFailureAndNamesTheField) {
    const auto& caso = GetParam();
    auto dados = Completo();
    dados[caso.campoAlterado] = QString::fromUtf8(caso.valor);
    QString msg;
    // No case expects ctEmail, so the check on campo fails if the validation leaves it untouched.
    C campo = C::ctEmail;
    // The empty original matches the empty table, so the refusal has to come from the validation
    // and not from the stale-row comparison.
    EXPECT_EQ(Gravar({}, dados, msg, campo), TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(campo, caso.campoEsperado);
    EXPECT_EQ(msg.toStdString(), std::string(caso.mensagem));
    EXPECT_EQ(banco_.Scalar("select count(*) from TB_CONTADOR").toInt(), 0);
}

// The bad documents are valid ones with the last digit changed: 12345678909 ends in 0 and
// 11222333000181 ends in 0. "CpfVazio" uses two blanks to show that blanks count as missing, and
// required fields report ctNome whichever one is absent. The lambda makes nome the visible name of
// each case, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Campos, ContadorValidacao,
    ::testing::Values(CasoContador{"CpfVazio", C::ctCPF, "  ", C::ctNome,
                                   "Preencha os campos obrigatórios:\r\n\u2022 CPF"},
                      CasoContador{"CidadeVazia", C::ctCidade, "", C::ctNome,
                                   "Preencha os campos obrigatórios:\r\n\u2022 Cidade"},
                      CasoContador{"CpfInvalido", C::ctCPF, "12345678900", C::ctCPF,
                                   "CPF digitado inválido."},
                      CasoContador{"CnpjInvalido", C::ctCNPJ, "11222333000180", C::ctCNPJ,
                                   "CNPJ digitado inválido."},
                      CasoContador{"CepInvalido", C::ctCEP, "3011", C::ctCEP,
                                   "O CEP digitado não é válido. CEP com 4 dígitos."}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace framework
