#include "platform/fxutil/validadores_cadastro.h"

#include <gtest/gtest.h>

using namespace platform::fxutil;

namespace {

struct CasoDocumento {
    const char* documento;
    bool valido;
};
class DocumentoCadastro : public ::testing::TestWithParam<CasoDocumento> {};
TEST_P(DocumentoCadastro, CPFAte11CaracteresCNPJAcima) {
    EXPECT_EQ(DocumentoCPFCNPJValido(QString::fromUtf8(GetParam().documento)), GetParam().valido)
        << GetParam().documento;
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, DocumentoCadastro,
    ::testing::Values(CasoDocumento{"52998224725", true}, CasoDocumento{"529.982.247-25", true},
                      CasoDocumento{" 529 982 247 25 ", true}, CasoDocumento{"52998224726", false},
                      CasoDocumento{"11111111111", false}, CasoDocumento{"5299822472", false},
                      CasoDocumento{"11222333000181", true},
                      CasoDocumento{"11.222.333/0001-81", true},
                      CasoDocumento{"11222333000182", false},
                      // 12 characters: taken as a CNPJ, so refused
                      CasoDocumento{"529982247250", false},
                      CasoDocumento{"12.ABC.345/01DE-35", true},
                      CasoDocumento{"12ABC34501DE36", false}, CasoDocumento{"", false}));

struct CasoIE {
    const char* inscricao;
    const char* uf;
    const char* mensagem;  // empty when valid
};
class IECadastro : public ::testing::TestWithParam<CasoIE> {};
TEST_P(IECadastro, MensagemDoValidador) {
    QString mensagem = QStringLiteral("anterior");
    const bool valida = InscricaoEstadualValida(QString::fromUtf8(GetParam().inscricao),
                                                QString::fromUtf8(GetParam().uf), mensagem);
    EXPECT_EQ(mensagem, QString::fromUtf8(GetParam().mensagem)) << GetParam().inscricao;
    EXPECT_EQ(valida, mensagem.isEmpty());
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, IECadastro,
    ::testing::Values(CasoIE{"110.042.490.114", "SP", ""}, CasoIE{"ISENTO", "RS", ""},
                      CasoIE{"110042490115", "SP", "Dígito verificador inválido."},
                      CasoIE{"11004249011", "SP", "Quantidade de dígitos inválida para SP."},
                      CasoIE{"062.307.904/0081", "MG", ""},
                      CasoIE{"0623079040082", "MG", "Dígito verificador inválido."},
                      CasoIE{"", "PR", "Inscrição estadual não informada."},
                      CasoIE{"110042490114", "XX", "UF inválida: \"XX\"."}));

struct CasoCEP {
    const char* cep;
    const char* uf;
    bool obrigatorio;
    const char* mensagem;  // empty when accepted
};
class CEPCadastro : public ::testing::TestWithParam<CasoCEP> {};
TEST_P(CEPCadastro, FormaObrigatoriedadeEFaixaDaUF) {
    const auto& c = GetParam();
    const QString cep = QString::fromUtf8(c.cep);
    const QString uf = QString::fromUtf8(c.uf);
    EXPECT_EQ(ValidarCEP(cep, uf, c.obrigatorio), QString::fromUtf8(c.mensagem)) << c.cep;
    QString mensagem = QStringLiteral("anterior");
    const bool aceito = ValidarCEP(cep, uf, c.obrigatorio, mensagem);
    EXPECT_EQ(aceito, mensagem.isEmpty());
    EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem)) << c.cep;
    if (!c.obrigatorio) {
        EXPECT_EQ(CEPValido(cep, uf), mensagem.isEmpty()) << c.cep;
    }
}
const char* const kForma =
    "CEP deve ter 8 dígitos. Informe somente os números ou use a máscara do CEP.";
INSTANTIATE_TEST_SUITE_P(
    Tabela, CEPCadastro,
    ::testing::Values(
        CasoCEP{"", "MG", false, ""}, CasoCEP{"   ", "MG", false, ""},
        CasoCEP{"", "MG", true, "CEP deve ter 8 dígitos."}, CasoCEP{"30130010", "MG", true, ""},
        CasoCEP{" 30130-010 ", "MG", true, ""}, CasoCEP{"30.130-010", "MG", false, ""},
        CasoCEP{"01310100", "MG", false, "CEP não pertence à UF MG."},
        CasoCEP{"01310-100", "SP", true, ""},
        // forms other than the three accepted ones
        CasoCEP{"3013001", "MG", false, kForma}, CasoCEP{"301300100", "MG", false, kForma},
        CasoCEP{"3013-0010", "MG", false, kForma}, CasoCEP{"301.30-010", "MG", false, kForma},
        CasoCEP{"3013A010", "MG", false, kForma}, CasoCEP{"30130 010", "MG", false, kForma},
        CasoCEP{"99999999", "EX", true, ""}));

}  // namespace
