// The supplier and carrier edit tabs are built from one base and differ only in what each says
// differently: each tab's own texts, enabled states and captions, side by side, so that a
// change of the shared steps that reaches one tab's texts shows here.

#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "platform/db/errors.h"
#include "registrations/carriers/ui/frm_transportadora_cadastro.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"
#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

namespace registrations {
namespace {

// One tab, opened on a new registration without a postal-code lookup.
struct Caso {
    const char* nome;
    std::function<std::unique_ptr<TfrmCadastroEnderecoAba>()> abrir;
    QString prefixo;
    QString objeto;
    QString titulo;
    QString tituloNovo;
    QString semInternet;
    bool consultaSemServico;  // the postal-code button's state without a lookup
    QString grade;
    QString excluir;
};

std::unique_ptr<TfrmCadastroEnderecoAba> NovaTransportadora() {
    auto aba = std::make_unique<TfrmTransportadoraCadastro>();
    aba->Abrir(std::make_unique<TTransportadoraSessaoFireDAC>(framework::kDefinicaoConexao), 0,
               nullptr);
    return aba;
}

std::unique_ptr<TfrmCadastroEnderecoAba> NovoFornecedor() {
    auto aba = std::make_unique<TfrmFornecedorCadastro>();
    aba->Abrir(std::make_unique<TFornecedorSessaoFireDAC>(framework::kDefinicaoConexao), 0,
               nullptr);
    return aba;
}

const Caso kCasos[] = {
    {"carrier", NovaTransportadora, "TRA_", "frmTransportadoraCadastro",
     "Cadastro de Transportadora", "Nova transportadora",
     QString::fromUtf8(
         "Computador não está conectado a internet, não é possivel efetuar a consulta."),
     false, "grdVeiculos", "btnExcluirCarro"},
    {"supplier", NovoFornecedor, "FOR_", "frmFornecedorCadastro", "Cadastro de Fornecedor",
     "Novo fornecedor",
     QString::fromUtf8("Computador sem conexão com a internet. Não foi possível consultar o CEP."),
     true, "grdTelefones", "btnExcluirTelefone"},
};

class CadastroEnderecoAbaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco = std::make_unique<framework::teste::BancoSessao>(); }
    static void TearDownTestSuite() { banco.reset(); }
    void TearDown() override { DefinirVerificacaoInternet({}); }

    static QString Erro(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const std::exception& e) {
            return platform::db::ErrorText(e);
        }
        return {};
    }

    static inline std::unique_ptr<framework::teste::BancoSessao> banco;
};

TEST_F(CadastroEnderecoAbaTest, EachTabKeepsItsOwnTextsAndStates) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        auto aba = c.abrir();
        EXPECT_EQ(aba->objectName(), c.objeto);
        EXPECT_EQ(aba->windowTitle(), c.titulo);
        EXPECT_EQ(aba->lbDescTela->text(), c.tituloNovo);
        EXPECT_EQ(aba->btnConsultarCep->isEnabled(), c.consultaSemServico);
        EXPECT_TRUE(aba->btnBuscarLogradouro->isEnabled());
        ASSERT_NE(aba->findChild<QTableWidget*>(c.grade), nullptr);
        ASSERT_NE(aba->findChild<QPushButton*>(c.excluir), nullptr);

        // The person type sets the document's captions and mask, the same in both tabs.
        EXPECT_FALSE(aba->chkPessoaJuridica->isChecked());
        EXPECT_EQ(aba->Rotulo(c.prefixo + "CNPJCPF"), "CPF *") << "loaded as a natural person";
        EXPECT_EQ(aba->Rotulo(c.prefixo + "INSCESTRG"), "Identidade (RG) *");
        EXPECT_EQ(aba->edtCNPJCPF->inputMask(), "999.999.999-99;_");
        aba->chkPessoaJuridica->setChecked(true);
        EXPECT_EQ(aba->Rotulo(c.prefixo + "CNPJCPF"), "CNPJ *");
        EXPECT_EQ(aba->Rotulo(c.prefixo + "INSCESTRG"), "Insc.Estadual *");
        EXPECT_EQ(aba->edtCNPJCPF->inputMask(), ">NN.NNN.NNN/NNNN-99;_");
        EXPECT_EQ(aba->Editor(c.prefixo + "TPPESSOA"), aba->chkPessoaJuridica);

        // The postal-code lookup's refusals: each tab's own text without the Internet, the
        // shared one without a code.
        DefinirVerificacaoInternet([] { return false; });
        EXPECT_EQ(Erro([&] { aba->btnConsultarCepClick(); }), c.semInternet);
        DefinirVerificacaoInternet([] { return true; });
        aba->edtCEP->clear();
        EXPECT_EQ(Erro([&] { aba->btnConsultarCepClick(); }),
                  QString::fromUtf8("Informe o número do CEP para continuar."));
    }
}

}  // namespace
}  // namespace registrations
