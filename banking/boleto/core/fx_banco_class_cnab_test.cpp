/*
 * Exercises the CNAB routines a bank class inherits when no bank is chosen: the CNAB 240 trailers,
 * the type 2 message record, return positions, remittance fields of a title and the remittance
 * file's name. The fixture prepares one TFxBoleto per test and sets its billing type to cobNenhum,
 * so calls through Banco().BancoClass() reach the base code. Tests then change the layout, billing
 * type or title and read fixed slices of the result. QString::mid counts from 0, so mid(17, 6) is
 * positions 18 to 23 of a record.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/leiaute_teste.h"

namespace banking {
namespace {

class RegistrosGenericos : public ::testing::Test {
protected:
    RegistrosGenericos() {
        teste::PrepararBoleto(b);
        b.Banco().SetTipoCobranca(cobNenhum);  // the base class itself: it counts nothing
    }
    TFxBoleto b;
};

// One header and two titles give 2 x 3 = 6 detail records. The batch adds its own header and
// trailer, 6 + 2 = 8, and the file adds two more, 10.
TEST_F(RegistrosGenericos, Trailer240SemContagemSupoeTresRegistrosPorTitulo) {
    const QStringList itens{QStringLiteral("header"), QStringLiteral("t1"), QStringLiteral("t2")};
    const QStringList linhas =
        b.Banco().GerarRegistroTrailler240(itens).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].mid(17, 6), QStringLiteral("000008"));
    EXPECT_EQ(linhas[1].mid(23, 6), QStringLiteral("000010"));
}

TEST_F(RegistrosGenericos, MensagemTipo2SoComDuasLinhasOuMais) {
    teste::LeiauteTesteRegistrado leiaute;
    b.Banco().SetTipoCobranca(cobBancoInter);
    TFxTitulo& t = b.ListadeBoletos[0];
    t.Mensagem = QStringList{QStringLiteral("primeira")};
    // A single message yields no record at all, so the 400-position check is not reached until a
    // second line is appended.
    EXPECT_TRUE(b.Banco().BancoClass().MontaInstrucoesCNAB400(t, 1).isEmpty());
    // The test layout has a 10-digit nosso número: the record would not have 400 positions.
    t.Mensagem.append(QStringLiteral("Não receber\r\ndepois"));
    EXPECT_THROW(b.Banco().BancoClass().MontaInstrucoesCNAB400(t, 1), EFxBoleto);
    b.Banco().SetTipoCobranca(cobNenhum);
    TFxTitulo* outro = b.CriarTituloNaLista();
    // With 11 digits the nosso número fills its place and the same routine reaches 400 positions
    // instead of throwing.
    b.Banco().SetTamanhoMaximoNossoNum(11);
    outro->SetNossoNumero(QStringLiteral("5"));
    outro->Mensagem = QStringList{QStringLiteral("a"), QStringLiteral("Não receber\r\ndepois")};
    // The first message, "a", is absent from the record: the text begins with the second one. Its
    // line break is dropped without a space, which joins RECEBER and DEPOIS. Sequence 2 comes out
    // as 000003.
    const QString r = b.Banco().BancoClass().MontaInstrucoesCNAB400(*outro, 2);
    ASSERT_EQ(r.size(), 400);
    // Message lines pass through the remittance text routine: capitals without accents.
    EXPECT_EQ(r.mid(1, 80), QStringLiteral("NAO RECEBERDEPOIS").leftJustified(80));
    EXPECT_EQ(r.mid(81, 240), QString(240, QChar(' ')));
    EXPECT_EQ(r.right(6), QStringLiteral("000003"));
}

TEST_F(RegistrosGenericos, PosicoesDeRetornoPorLayout) {
    TFxBancoClass& base = b.Banco().BancoClass();
    b.LayoutRemessa = c240;
    EXPECT_EQ(base.DefinePosicaoAgenciaDigiretorno(), 58);
    EXPECT_EQ(base.DefinePosicaoContaDigitoRetorno(), 71);
    b.LayoutRemessa = c400;
    EXPECT_THROW(base.DefinePosicaoAgenciaDigiretorno(), EFxBoleto);
    EXPECT_THROW(base.DefinePosicaoContaDigitoRetorno(), EFxBoleto);
    EXPECT_EQ(base.TipoOcorrenciaToCodRemessa(toRemessaBaixar), QStringLiteral("01"));
    EXPECT_EQ(base.CodOcorrenciaToTipo(6), toRemessaRegistrar);
}

TEST_F(RegistrosGenericos, CamposDeRemessaDoTitulo) {
    TFxBancoClass& base = b.Banco().BancoClass();
    TFxTitulo& t = b.ListadeBoletos[0];
    EXPECT_EQ(base.DataMultaRemessa(t, QStringLiteral("ddmmyyyy")), QStringLiteral("00000000"));
    t.PercentualMulta = 2;
    // The date appears only once a fine percentage is set; before that the same title gives eight
    // zeros.
    EXPECT_EQ(base.DataMultaRemessa(t, QStringLiteral("ddmmyyyy")), QStringLiteral("11042025"));
    t.ValorMoraJuros = 1.5;
    // Two decimals are implied: 1.5 becomes 150, padded to 15 digits.
    EXPECT_EQ(base.FormatarValorMoraJuros(15, t), QStringLiteral("000000000000150"));
    t.ValorMoraJuros = 2;
    t.CodigoMoraJuros = cjValorDia;
    t.SetValorDocumento(Currency::FromInt(150));
    // 2 percent of 150.00 is 3.00.
    EXPECT_DOUBLE_EQ(base.CalcularPadraoJuros(t), 3.0);
    t.SetCodigoMora(QStringLiteral("1"));
    t.ValorMoraJuros = 0;
    EXPECT_EQ(base.CodigoMoraJurosRemessa(t), QStringLiteral("1"));
}

TEST_F(RegistrosGenericos, NomePadraoPulaArquivosExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    // An empty file is enough, since only its existence matters: 01 is taken, so the name moves on
    // to 02.
    QFile existente(pasta.filePath(QStringLiteral("cb100301.rem")));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.close();
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(),
              pasta.filePath(QStringLiteral("cb100302.rem")));
}

}  // namespace
}  // namespace banking
