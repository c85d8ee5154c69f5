#include "banking/caixa/core/fx_caixa_economica.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;

class Caixa : public ::testing::Test {
protected:
    Caixa() {
        RegistrarLayoutCaixa();
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobCaixaEconomica);
        TFxCedente& c = b.Cedente();
        c.SetAgencia(QStringLiteral("01234"));
        c.CodigoCedente = QStringLiteral("123456");
    }

    TFxTitulo& Titulo(const char* carteira, const char* nossoNumero, TFxCarteiraEnvio envio) {
        TFxTitulo* t = b.CriarTituloNaLista();
        t->SetCarteira(QString::fromUtf8(carteira));
        t->SetNossoNumero(QString::fromUtf8(nossoNumero));
        t->CarteiraEnvio = envio;
        t->SetVencimento(Dia(2025, 4, 10));
        t->SetValorDocumento(Currency::FromInt(150));
        return *t;
    }

    TFxBoleto b;
};

TEST_F(Caixa, DigitosDoModulo11) {
    struct Caso {
        const char* digitos;
        const char* digito;
    };
    // Weights 9 down to 2 from the right. 14000000000000001: 1*9 + 4*2 + 1*9 = 26, remainder
    // 4. 123456: 154, remainder 0. 50000000: 5*2 = 10, a remainder of 10 gives "0". 1: 9.
    const Caso casos[] = {{"14000000000000001", "4"},
                          {"24000000000012345", "9"},
                          {"123456", "0"},
                          {"50000000", "0"},
                          {"1", "9"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitos);
        EXPECT_EQ(TFxCaixaEconomica::Modulo11(QString::fromLatin1(c.digitos)),
                  QString::fromLatin1(c.digito));
    }
}

TEST_F(Caixa, NossoNumeroCodigoDoCedenteECodigoDeBarras) {
    TFxTitulo& t = Titulo("RG", "1", tceCedente);
    TFxBancoClass& banco = b.Banco().BancoClass();
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), QStringLiteral("14000000000000001-4"));
    EXPECT_EQ(banco.MontarCampoCodigoCedente(t), QStringLiteral("1234/123456-0"));
    const QString codigo = b.Banco().MontarCodigoBarras(t);
    ASSERT_EQ(codigo.size(), 44);
    EXPECT_EQ(codigo.left(4), QStringLiteral("1049"));
    EXPECT_EQ(codigo.mid(19), QStringLiteral("1234560000100040000000013"));
    EXPECT_EQ(codigo.mid(4, 1), banco.CalcularDVCodigoBarras(codigo.left(4) + codigo.mid(5)));

    TFxTitulo& semRegistro = Titulo("SR", "12345", tceBanco);
    EXPECT_EQ(banco.MontarCampoNossoNumero(semRegistro),
              QStringLiteral("21000000000012345-") +
                  TFxCaixaEconomica::Modulo11(QStringLiteral("21000000000012345")));
    // Version 7: the 7-digit code, without its digit, opens the free field.
    banco.SetLayoutVersaoArquivo(7);
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t).mid(19, 7), QStringLiteral("0123456"));
}

TEST_F(Caixa, EntradaInvalida) {
    TFxTitulo& minusculas = Titulo("rg", "1", tceCedente);
    try {
        b.Banco().MontarCodigoBarras(minusculas);
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""));
    }
    EXPECT_THROW(TFxCaixaEconomica::CarteiraDaModalidade(12), EFxBoleto);
    EXPECT_EQ(TFxCaixaEconomica::CarteiraDaModalidade(24), QStringLiteral("SR"));
    b.Cedente().CodigoCedente = QStringLiteral("1234567");
    TFxTitulo& t = Titulo("RG", "1", tceCedente);
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
    // The files of this bank are not written yet: refused naming the bank.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    b.Cedente().CodigoCedente = QStringLiteral("123456");
    b.Cedente().Nome = QStringLiteral("Mercearia São João Ltda");
    b.Cedente().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    b.Cedente().SetConta(QStringLiteral("12345"));
    b.Cedente().ContaDigito = QStringLiteral("6");
    b.ListadeBoletos.Clear();
    Titulo("RG", "1", tceCedente);
    try {
        b.GerarRemessaStream(1, buffer);
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Caixa Economica Federal")))
            << e.Mensagem().toStdString();
    }
}

}  // namespace
}  // namespace banking
