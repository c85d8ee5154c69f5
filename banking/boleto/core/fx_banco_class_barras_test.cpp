#include <gtest/gtest.h>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/leiaute_teste.h"

namespace banking {
namespace {

using teste::Dia;

// Bank 001 with a fixed free field, for the barcode rules of the base class.
class TFxBancoBarras : public TFxBancoClass {
public:
    explicit TFxBancoBarras(TFxBanco* dono) : TFxBancoClass(dono) { fpNumero = 1; }
    QString DefineCampoLivreCodigoBarras(const TFxTitulo&) override { return campoLivre; }
    void PesoFinal(int peso) { fpModuloMultiplicadorFinal = peso; }
    QString campoLivre = QStringLiteral("1234567890123456789012345");
};

class Barras : public ::testing::Test {
protected:
    Barras()
        : anterior_(RegistrarLayout(cobBancoAlfa, [](TFxBanco* dono) {
              return std::make_unique<TFxBancoBarras>(dono);
          })) {
        boleto.Banco().SetTipoCobranca(cobBancoAlfa);
        titulo = boleto.CriarTituloNaLista();
    }
    ~Barras() override { RegistrarLayout(cobBancoAlfa, anterior_); }
    TFxBancoBarras& Layout() { return static_cast<TFxBancoBarras&>(boleto.Banco().BancoClass()); }

    FabricaLayout anterior_;
    TFxBoleto boleto;
    TFxTitulo* titulo = nullptr;
};

struct CasoFator {
    int ano, mes, dia;
    const char* fator;
};

class FatorVencimento : public Barras, public ::testing::WithParamInterface<CasoFator> {};

TEST_P(FatorVencimento, ContaDiasDesde3DeJulhoDe2000ERecomecaEm1000) {
    const CasoFator& c = GetParam();
    TDateTime data = c.ano == 0 ? 0 : Dia(c.ano, c.mes, c.dia);
    EXPECT_EQ(Layout().MontarFatorVencimento(data), QLatin1String(c.fator));
}

INSTANTIATE_TEST_SUITE_P(
    Datas, FatorVencimento,
    ::testing::Values(CasoFator{2000, 7, 3, "1000"}, CasoFator{2000, 7, 4, "1001"},
                      CasoFator{2025, 2, 21, "9999"}, CasoFator{2025, 2, 22, "1000"},
                      CasoFator{2025, 2, 23, "1001"}, CasoFator{1997, 10, 7, "0000"},
                      CasoFator{1997, 10, 8, "0001"}, CasoFator{0, 0, 0, "0000"}));

struct CasoDigito {
    const char* campoLivre;
    const char* digito;
};

class DigitoGeral : public Barras, public ::testing::WithParamInterface<CasoDigito> {};

TEST_P(DigitoGeral, RestosZeroEUmDao1) {
    Layout().campoLivre = QLatin1String(GetParam().campoLivre);
    titulo->SetVencimento(Dia(2025, 2, 21));
    titulo->SetValorDocumento(Currency::FromRaw(1234500));
    const QString barras = boleto.Banco().MontarCodigoBarras(*titulo);
    ASSERT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.mid(4, 1), QLatin1String(GetParam().digito));
}

INSTANTIATE_TEST_SUITE_P(Restos, DigitoGeral,
                         ::testing::Values(CasoDigito{"0000000000000000000000007", "1"},  // resto 0
                                           CasoDigito{"0000000000000000000000002", "1"},  // resto 1
                                           CasoDigito{"0000000000000000000000008", "9"},  // resto 2
                                           CasoDigito{"1234567890123456789012345", "1"}));  // 10

TEST_F(Barras, CodigoDeBarrasELinhaDigitavel) {
    titulo->SetVencimento(Dia(2025, 2, 21));
    titulo->SetValorDocumento(Currency::FromRaw(1234500));
    const QString barras = boleto.Banco().MontarCodigoBarras(*titulo);
    EXPECT_EQ(barras, QStringLiteral("00191999900000123451234567890123456789012345"));
    const QString linha = boleto.Banco().MontarLinhaDigitavel(barras, *titulo);
    EXPECT_EQ(linha, QStringLiteral("00191.23454 67890.123457 67890.123457 1 99990000012345"));
    ASSERT_EQ(linha.size(), 54);
    for (int pos : {12, 25, 38, 40}) {
        EXPECT_EQ(linha[pos - 1], QChar(' ')) << pos;
    }
}

TEST_F(Barras, CampoLivreForaDoTamanhoOuValorGrandeDemaisSaoRecusados) {
    titulo->SetVencimento(Dia(2025, 2, 21));
    Layout().campoLivre = QStringLiteral("123");
    EXPECT_THROW(boleto.Banco().MontarCodigoBarras(*titulo), EFxBoleto);
    Layout().campoLivre = QString(25, QChar('0'));
    titulo->SetValorDocumento(Currency::FromInt(100000000));  // 10^10 cents: 11 digits
    EXPECT_THROW(boleto.Banco().MontarCodigoBarras(*titulo), EFxBoleto);
}

TEST_F(Barras, DigitoDoNossoNumero) {
    boleto.Banco().SetTamanhoMaximoNossoNum(11);
    titulo->SetCarteira(QStringLiteral("09"));
    titulo->SetNossoNumero(QStringLiteral("1"));
    EXPECT_EQ(Layout().CalcularDigitoVerificador(*titulo), QStringLiteral("8"));  // soma 47
    Layout().PesoFinal(7);
    EXPECT_EQ(Layout().CalcularDigitoVerificador(*titulo), QStringLiteral("1"));  // soma 65

    TFxNossoNumeroRemessa nn = Layout().MontarNossoNumeroRemessa(*titulo);
    EXPECT_EQ(nn.NossoNumero, QStringLiteral("00000000001"));
    EXPECT_EQ(nn.Digito, QStringLiteral("1"));
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    nn = Layout().MontarNossoNumeroRemessa(*titulo);
    EXPECT_EQ(nn.NossoNumero, QString(11, QChar('0')));
    EXPECT_EQ(nn.Digito, QStringLiteral("0"));
}

TEST_F(Barras, InstrucoesDeProtesto400) {
    titulo->SetVencimento(Dia(2025, 3, 10));
    titulo->Instrucao1 = QStringLiteral("02");
    titulo->Instrucao2 = QStringLiteral(" 7");
    EXPECT_EQ(Layout().MontarInstrucoesProtesto400(*titulo), QStringLiteral("0207"));
    titulo->DataBaixa = Dia(2025, 3, 25);
    EXPECT_EQ(Layout().MontarInstrucoesProtesto400(*titulo), QStringLiteral("0715"));
    titulo->Instrucao1.clear();
    titulo->SetDataProtesto(Dia(2025, 3, 20));
    EXPECT_EQ(Layout().MontarInstrucoesProtesto400(*titulo), QStringLiteral("0610"));
}

struct CasoEspecie {
    const char* especie;
    TFxLayoutRemessa layout;
    const char* codigo;
};

class EspecieDoc : public Barras, public ::testing::WithParamInterface<CasoEspecie> {};

TEST_P(EspecieDoc, TabelaPorLayout) {
    boleto.LayoutRemessa = GetParam().layout;
    titulo->EspecieDoc = QLatin1String(GetParam().especie);
    EXPECT_EQ(Layout().DefineEspecieDoc(*titulo), QLatin1String(GetParam().codigo));
}

INSTANTIATE_TEST_SUITE_P(
    Especies, EspecieDoc,
    ::testing::Values(CasoEspecie{"dm", c240, "02"}, CasoEspecie{"dm", c400, "01"},
                      CasoEspecie{"XYZ", c240, "99"}, CasoEspecie{"XYZ", c400, "XYZ"},
                      CasoEspecie{"CPR", c240, "25"}, CasoEspecie{"BDP", c400, "32"}));

}  // namespace
}  // namespace banking
