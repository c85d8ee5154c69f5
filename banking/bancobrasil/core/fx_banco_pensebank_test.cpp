/*
 * Exercises the Pense Bank layout through a TFxBoleto: barcodes and printed fields for three
 * agreement lengths, the bank name in both file formats, and the name in an error. Preparar has to
 * run before titles or files are made, because it registers the layout and fills the beneficiary
 * they are built from.
 */
#include "banking/bancobrasil/core/fx_banco_pensebank.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;

class PenseBank : public ::testing::Test {
protected:
    void Preparar(const char* convenio, const char* conta) {
        RegistrarLayoutPenseBank();
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobPenseBankAPI);
        TFxCedente& c = b.Cedente();
        testing::BeneficiarioDeTeste(c);
        // Set after BeneficiarioDeTeste so that these values replace the sample ones.
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QString::fromUtf8(conta));
        c.ContaDigito = QStringLiteral("9");
        c.Convenio = QString::fromUtf8(convenio);
        c.Modalidade = QStringLiteral("019");
    }

    TFxTitulo& Titulo(const char* carteira, const char* nossoNumero) {
        TFxTitulo& t = testing::TituloDeCarteira(b, carteira, nossoNumero);
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        return t;
    }

    // Each call generates the whole remittance again in memory. Decoding as Latin-1 keeps one
    // character per byte, so string offsets match file columns.
    QStringList Linhas() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        b.GerarRemessaStream(1, buffer);
        return DividirLinhas(QString::fromLatin1(buffer.data()));
    }

    TFxBoleto b;
};

TEST_F(PenseBank, CodigoDeBarrasECamposImpressos) {
    struct Caso {
        const char* convenio;
        const char* conta;
        const char* carteira;
        const char* nossoNumero;
        const char* campoLivre;
        const char* nossoNumeroImpresso;
        const char* codigoCedente;
    };
    // The 25-digit free field changes with the agreement: six zeros, 1234567, the number in 10
    // digits and 17; or 1234, the number in 7, agency, account in 8 and 17; or 123456, the number
    // in 17 and a closing 21, although the carteira is 18.
    const Caso casos[] = {
        {"1234567", "5678", "17", "5", "0000001234567000000000517", "00012345670000000005",
         "1234/5678"},
        {"1234", "5678", "17", "5", "1234000000512340000567817", "00012340000005-", "1234/5678"},
        {"123456", "5678", "18", "12345678901", "1234560000001234567890121", "00000000012345678901",
         "1234/5678"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.convenio);
        // Drops the previous case's title, so each case starts from an empty list.
        b.ListadeBoletos.Clear();
        Preparar(c.convenio, c.conta);
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        const QString codigo = b.Banco().MontarCodigoBarras(t);
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.left(4), QStringLiteral("0019"));
        EXPECT_EQ(codigo.mid(19), QString::fromUtf8(c.campoLivre));
        TFxBancoClass& banco = b.Banco().BancoClass();
        // Only the start is compared: the second case stops at the hyphen and leaves the check
        // digit open.
        EXPECT_TRUE(
            banco.MontarCampoNossoNumero(t).startsWith(QString::fromUtf8(c.nossoNumeroImpresso)));
        EXPECT_EQ(banco.MontarCampoCodigoCedente(t), QString::fromUtf8(c.codigoCedente));
        EXPECT_EQ(banco.MontarCampoCarteira(t), QString::fromUtf8(c.carteira));
    }
}

TEST_F(PenseBank, ArquivosDoBancoDoBrasilComONomeDoBanco) {
    Preparar("123456", "12345");
    Titulo("17", "12");
    // Offset 76 is column 77. The CNAB 400 name has no space, unlike the CNAB 240 one below.
    EXPECT_EQ(Linhas().value(0).mid(76, 18), QStringLiteral("001PENSEBANK      "));
    EXPECT_EQ(Linhas().value(1).size(), 400);
    b.LayoutRemessa = c240;
    EXPECT_EQ(Linhas().value(0).mid(102, 30), QStringLiteral("PENSE BANK                    "));
    EXPECT_EQ(Linhas().value(0).left(3), QStringLiteral("001"));
    EXPECT_EQ(b.Banco().BancoClass().CodigosMoraAceitos(), QStringLiteral("0123"));
}

TEST_F(PenseBank, ErrosNomeiamOBanco) {
    Preparar("", "12345");
    TFxTitulo* t = b.CriarTituloNaLista();
    t->SetCarteira(QStringLiteral("17"));
    try {
        t->SetNossoNumero(QStringLiteral("1"));
        // Reached only if no exception came: the empty agreement must be refused as soon as the
        // number is set.
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Pense Bank requer que o Convênio do Cedente seja informado."));
    }
}

}  // namespace
}  // namespace banking
