/*
 * Pins the codes that the conversions write, the layout version chosen for a period and the limits
 * of the field checks. The cases concentrate on the edges, where a shifted enumerator or offset
 * would show first: the first and last values, the gaps between valid codes and numbers outside an
 * enumeration. Besides the conversions it covers the municipality code check and the numbers
 * behind some enumerators.
 */
#include "tools/sped/efd/core/efd_conversoes.h"

#include <gtest/gtest.h>

#include "tools/sped/testing/impressao_qt.h"

#include <QDate>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/txt/core/codigo_municipio.h"

namespace tools::sped::efd {
namespace {

using platform::base::DateToTDateTime;

TEST(EfdConversoes, VersoesDoLeiaute) {
    EXPECT_EQ(VersaoLeiauteParaTexto(vlVersao100), QStringLiteral("001"));
    EXPECT_EQ(VersaoLeiauteParaTexto(vlVersao114), QStringLiteral("015"));
    EXPECT_EQ(VersaoLeiauteParaTexto(vlVersao119), QStringLiteral("020"));
    // Each case goes through both functions, from date to version and from version to code. The
    // rows surround the points where the rule changes: 2008 to 2009, June to July 2012 and 2012 to
    // 2013, ending with the last supported year.
    struct Caso {
        int ano, mes;
        const char* codigo;
    } casos[] = {{2007, 5, "001"}, {2008, 12, "001"}, {2009, 1, "002"}, {2010, 7, "003"},
                 {2011, 1, "004"}, {2012, 6, "005"},  {2012, 7, "006"}, {2013, 1, "007"},
                 {2016, 1, "010"}, {2017, 1, "011"},  {2021, 3, "015"}, {2026, 12, "020"}};
    for (const auto& c : casos) {
        EXPECT_EQ(
            VersaoLeiauteParaTexto(VersaoLeiauteDoPeriodo(DateToTDateTime(QDate(c.ano, c.mes, 1)))),
            QString::fromLatin1(c.codigo))
            << c.ano << "/" << c.mes;
    }
    // The first year past the limit must raise. FAIL() ends the test when the call returns
    // normally, and the catch block compares the message as well as the type.
    try {
        VersaoLeiauteDoPeriodo(DateToTDateTime(QDate(2027, 1, 1)));
        FAIL();
    } catch (const EFxSPEDFiscalException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Versão do layout não implementada!"));
    }
}

TEST(EfdConversoes, EnumeracoesParaTexto) {
    EXPECT_EQ(IndPerfilParaTexto(pfPerfilA), "A");
    EXPECT_EQ(IndPerfilParaTexto(pfPerfilD), "D");
    // pfNenhum is not a profile letter, so it falls to the default branch and leaves the field
    // empty.
    EXPECT_EQ(IndPerfilParaTexto(pfNenhum), "");
    EXPECT_EQ(IndOperParaTexto(tpSaidaPrestacao), "1");
    EXPECT_EQ(IndEmitParaTexto(edEmissaoPropria), "0");
    EXPECT_EQ(IndEmitParaTexto(edTerceiros), "1");
    EXPECT_EQ(CodSitParaTexto(sdRegular), "00");
    EXPECT_EQ(CodSitParaTexto(sdCancelado), "02");
    EXPECT_EQ(CodSitParaTexto(sdRegimeEspecNEsp), "08");
    EXPECT_EQ(GrupoTensaoParaTexto(gtNenhum), "");
    EXPECT_EQ(GrupoTensaoParaTexto(gtA1), "01");
    EXPECT_EQ(GrupoTensaoParaTexto(gtB4b), "14");
    const char* bens[] = {"SI", "IM", "IA", "CI", "MC", "BA", "AT", "PE", "OT"};
    // Walks the whole enumeration, so a text out of order in the conversion's table is caught at
    // its own position.
    for (int i = mbcSI; i <= mbcOT; ++i) {
        EXPECT_EQ(MovimentoBensParaTexto(static_cast<TFxMovimentoBens>(i)), bens[i]);
    }
    EXPECT_EQ(MotivoRessarcimentoParaTexto(0), "");
    EXPECT_EQ(MotivoRessarcimentoParaTexto(1), "1");
    EXPECT_EQ(MotivoRessarcimentoParaTexto(6), "6");
    // 7 lies in the gap between the accepted codes 6 and 9.
    EXPECT_EQ(MotivoRessarcimentoParaTexto(7), "");
    EXPECT_EQ(MotivoRessarcimentoParaTexto(9), "9");
    EXPECT_EQ(IndicadorDeducaoParaTexto(tidDecisaoAdministrativa), "2");
    EXPECT_EQ(IndicadorDeducaoParaTexto(tidOutros), "9");
    EXPECT_EQ(IndicadorProcessoParaTexto(tipSefin), "0");
    EXPECT_EQ(IndicadorProcessoParaTexto(tipOutros), "9");
    EXPECT_EQ(IndicadorObrigacaoParaTexto(tioISSUniprofissionais), "2");
    EXPECT_EQ(TpLigacaoParaNumero(tlNenhum), 0);
    EXPECT_EQ(TpLigacaoParaNumero(tlTrifasico), 3);
    EXPECT_EQ(FinalidadeEmissaoParaTexto(fedcNaoDefinida), "");
    EXPECT_EQ(FinalidadeEmissaoParaTexto(fedcNormal), "1");
    EXPECT_EQ(FinalidadeEmissaoParaTexto(fedcNormalComAjuste), "3");
    EXPECT_EQ(IndicadorDestinatarioParaNumero(iedaContribuinteICMS), 1);
    EXPECT_EQ(IndicadorDestinatarioParaNumero(iedaContribuinteIsentoInscricaoCadastroICMS), 2);
    EXPECT_EQ(IndicadorDestinatarioParaNumero(iedaNaoContribuinte), 9);
    EXPECT_EQ(FinEmissaoFaturaParaTexto(ffcNaoDefinida), "");
    EXPECT_EQ(FinEmissaoFaturaParaTexto(ffcNormal), "0");  // not "1"
    EXPECT_EQ(FinEmissaoFaturaParaTexto(ffcSubstituicao), "3");
    EXPECT_EQ(FinEmissaoFaturaParaTexto(ffcAjuste), "4");
    EXPECT_EQ(FormaPagtoParaTexto(fpgPosPago), "1");
    EXPECT_EQ(TipoFaturamentoParaTexto(tfdeCofaturamento), "2");
    EXPECT_EQ(TipoOperacaoSTParaTexto(toRecusadeRecebimento), "2");
}

TEST(EfdConversoes, ValoresForaDaEnumeracao) {
    // Runs a call and returns the message it raised. A call that raises nothing gives "<nada>", so
    // a missing exception appears as a text mismatch; an exception of another type is not caught
    // here and fails the test.
    auto mensagem = [](auto chamada) {
        try {
            chamada();
        } catch (const EFxSPEDFiscalException& e) {
            return e.Mensagem();
        }
        return QStringLiteral("<nada>");
    };
    // The numbers cast here and in the next two checks match no enumerator, so each switch falls
    // through to its throw. The messages are compared exactly: the first two end with a full stop
    // and the third does not.
    EXPECT_EQ(
        mensagem([] {
            FinalidadeEmissaoParaTexto(static_cast<TFxFinalidadeEmissaoDocumentoEletronico>(7));
        }),
        QStringLiteral("TFxFinalidadeEmissaoDocumentoEletronico com valor inválido."));
    EXPECT_EQ(
        mensagem([] {
            IndicadorDestinatarioParaNumero(static_cast<TFxIndicadorDestinatarioAcessante>(5));
        }),
        QStringLiteral("TFxIndicadorDestinatarioAcessante com valor inválido."));
    EXPECT_EQ(
        mensagem([] { FinEmissaoFaturaParaTexto(static_cast<TFxFinEmissaoFaturaEletronica>(9)); }),
        QStringLiteral("TFxFinEmissaoFaturaEletronica com valor inválido"));
    // The others give the empty text for a value they do not know.
    EXPECT_EQ(IndPerfilParaTexto(static_cast<TFxIndPerfil>(9)), "");
    // 20 is one past vlVersao119. Without the range test the result would be "021".
    EXPECT_EQ(VersaoLeiauteParaTexto(static_cast<TFxVersaoLeiauteSPEDFiscal>(20)), "");
}

TEST(EfdChecagens, CamposDoContribuinte) {
    EXPECT_TRUE(tools::sped::CodigoMunicipioValido(3550308));
    EXPECT_TRUE(tools::sped::CodigoMunicipioValido(5300108));
    EXPECT_TRUE(tools::sped::CodigoMunicipioValido(9999999));
    // The rejected values cover zero, a seven-digit number that is not a valid code, a negated
    // valid code and a valid code with its last digit missing.
    EXPECT_FALSE(tools::sped::CodigoMunicipioValido(0));
    EXPECT_FALSE(tools::sped::CodigoMunicipioValido(1234567));
    EXPECT_FALSE(tools::sped::CodigoMunicipioValido(-3550308));
    EXPECT_FALSE(tools::sped::CodigoMunicipioValido(355030));

    EXPECT_TRUE(CNPJValido(""));
    // The document numbers come in pairs that differ only in the last digit, so the rejected one
    // fails on its check digit and not on its length or characters.
    EXPECT_TRUE(CNPJValido("11222333000181"));
    EXPECT_FALSE(CNPJValido("11222333000182"));
    EXPECT_TRUE(CNPJValido("12ABC34501DE35"));  // alphanumeric with right check digits
    EXPECT_FALSE(CNPJValido("12ABC34501DE36"));
    EXPECT_TRUE(CPFValido(""));
    EXPECT_TRUE(CPFValido("52998224725"));
    EXPECT_FALSE(CPFValido("52998224724"));
    EXPECT_FALSE(UFValida(""));
    EXPECT_TRUE(UFValida("SP"));
    // Case matters: the state must be in capitals.
    EXPECT_FALSE(UFValida("sp"));
    EXPECT_FALSE(UFValida("XX"));
    EXPECT_FALSE(IEValidaUF("", "SP"));
    EXPECT_TRUE(IEValidaUF("110042490114", "SP"));
    EXPECT_FALSE(IEValidaUF("110042490115", "SP"));
    // The same postal code passes for one state and fails for another, which shows that the range
    // of the state is tested and not just the format.
    EXPECT_TRUE(CEPValidoUF("01310100", "SP"));
    EXPECT_FALSE(CEPValidoUF("01310100", "RJ"));
    EXPECT_FALSE(CEPValidoUF("", "SP"));

    EXPECT_TRUE(GeneroValido("00"));
    EXPECT_TRUE(GeneroValido("07"));
    EXPECT_TRUE(GeneroValido("99"));
    // Exactly two digits are required: a single digit is not padded, and three digits or a letter
    // are refused.
    EXPECT_FALSE(GeneroValido("7"));
    EXPECT_FALSE(GeneroValido("100"));
    EXPECT_FALSE(GeneroValido("0A"));
    EXPECT_FALSE(GeneroValido(""));

    EXPECT_TRUE(ClasseConsumoValida("06", "01"));
    EXPECT_TRUE(ClasseConsumoValida("28", "08"));
    EXPECT_FALSE(ClasseConsumoValida("06", "00"));
    EXPECT_FALSE(ClasseConsumoValida("06", "09"));
    // The first and last class of each range accepted for model 29, plus the single classes 80 and
    // 99; the next loop takes values just outside them and the empty text.
    for (const char* ok : {"00", "07", "20", "27", "80", "90", "97", "99"}) {
        EXPECT_TRUE(ClasseConsumoValida("29", ok)) << ok;
    }
    for (const char* ruim : {"08", "19", "28", "81", "98", ""}) {
        EXPECT_FALSE(ClasseConsumoValida("29", ruim)) << ruim;
    }
    // A model without a class rule accepts a text that is not even numeric.
    EXPECT_TRUE(ClasseConsumoValida("55", "qualquer"));

    EXPECT_EQ(PreencheZerosEsquerda("7", 2), "07");
    EXPECT_EQ(PreencheZerosEsquerda("123", 2), "123");
    EXPECT_EQ(PreencheZerosEsquerda("", 2), "00");
}

TEST(EfdTipos, AberturaDeBlocoComDados) {
    TOpenBlocos abertura;
    // A new opening record starts as having data, so a block without any must set imSemDados
    // itself.
    EXPECT_EQ(abertura.IND_MOV, imComDados);
    // These numbers reach the file: the opening line writes IND_MOV as its number, and the version
    // and voltage group codes are computed from theirs. An enumerator inserted in the middle would
    // shift the ones after it and fail here.
    EXPECT_EQ(static_cast<int>(imSemDados), 1);
    EXPECT_EQ(static_cast<int>(vlVersao119), 19);
    EXPECT_EQ(static_cast<int>(tiOutras), 11);
    EXPECT_EQ(static_cast<int>(ceCOutros), 21);
    EXPECT_EQ(static_cast<int>(gtB4b), 14);
}

}  // namespace
}  // namespace tools::sped::efd
