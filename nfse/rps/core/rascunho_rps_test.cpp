// How the recipient indicator of a stored RPS is read.
#include "nfse/rps/core/rascunho_rps.h"

#include <gtest/gtest.h>

namespace nfse {
namespace {

TEST(IndicadorDestinatario, AnEmptyOrBlankIndicatorIsTheTakerItself) {
    struct Caso {
        const char* armazenado;
        const char* lido;
        bool separado;
    };
    // Blanks around the stored text are dropped, an empty result reads as "0" and other text
    // passes through, so " 1" reads "1" and "2" stays "2".
    for (const Caso& c : {Caso{"", "0", false}, Caso{"   ", "0", false}, Caso{"0", "0", false},
                          Caso{" 0 ", "0", false}, Caso{"1", "1", true}, Caso{" 1", "1", true},
                          Caso{"2", "2", true}}) {
        EXPECT_EQ(IndicadorDestinatarioLido(QString::fromLatin1(c.armazenado)),
                  QString::fromLatin1(c.lido))
            << '"' << c.armazenado << '"';
        // The flag is true for "2" as well as "1": reading does not validate, and it is
        // CalcularRTCNota that refuses an indicator other than "0" or "1".
        EXPECT_EQ(DestinatarioSeparado(QString::fromLatin1(c.armazenado)), c.separado)
            << '"' << c.armazenado << '"';
    }
    // A null column reads as an empty text.
    EXPECT_EQ(IndicadorDestinatarioLido(QString()), QStringLiteral("0"));
}

TEST(RascunhoRPS, ANewDraftHoldsNothing) {
    const TRascunhoRPS r;
    EXPECT_EQ(r.Cliente, 0);
    EXPECT_EQ(r.Emissao, 0);
    EXPECT_FALSE(r.DestinatarioSeparado);
    EXPECT_TRUE(r.Itens.empty());
    EXPECT_EQ(r.OperacaoImobiliaria, TOperacaoImobiliariaNFSe{});
    EXPECT_TRUE(r.Condominio.Cobrancas.empty());
    // The numbers are pinned, so moving these enumerators or inserting one before them fails here.
    EXPECT_EQ(static_cast<int>(TEstadoGravacaoRPS::rpsIndeterminado), 2);
    EXPECT_EQ(static_cast<int>(TOrigemDocumentoAjusteNFSe::odaNaoFiscal), 3);
    // A result whose Estado was not set reads as rejected.
    EXPECT_EQ(TResultadoGravacaoRPS{}.Estado, TEstadoGravacaoRPS::rpsRejeitado);
}

}  // namespace
}  // namespace nfse
