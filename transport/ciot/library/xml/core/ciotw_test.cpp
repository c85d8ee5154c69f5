/*
 * Checks the frame that chooses a writer per integrator, and the reader beside it. Each test
 * builds its own model and frame, picks an integrator, and looks at the writer through the frame's
 * CIOTWClass reference. Replacing the integrator replaces the writer, so a reference taken earlier
 * belongs to the old one. The last test covers the reader, which accepts text without filling the
 * model.
 */
#include "transport/ciot/library/xml/core/ciotw.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "dfe/base/core/dfe_exception.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotr.h"
#include "transport/ciot/library/xml/core/ciotw_antt.h"
#include "transport/ciot/library/xml/core/ciotw_efrete.h"
#include "transport/ciot/library/xml/core/ciotw_pamcard.h"

namespace transport::ciot {
namespace {

using I = TCIOTIntegradora;

struct TCasoWriter {
    I integradora;
    const std::type_info& classe;
    const char* nome;
};

TEST(FrameCIOT, EachIntegratorGetsItsWriterClassWithTheFramesModel) {
    // 77 matches no named integrator and is expected to give the base writer, as iNone does.
    const TCasoWriter casos[] = {
        {I::iNone, typeid(TCIOTWClass), "TCIOTWClass"},
        {I::ieFrete, typeid(TCIOTW_eFrete), "TCIOTW_eFrete"},
        {I::iRepom, typeid(TCIOTW_REPOM), "TCIOTW_REPOM"},
        {I::iPamcard, typeid(TCIOTW_Pamcard), "TCIOTW_Pamcard"},
        {I::iANTT, typeid(TCIOTW_ANTT), "TCIOTW_ANTT"},
        {static_cast<I>(77), typeid(TCIOTWClass), "TCIOTWClass"},
    };
    for (const auto& c : casos) {
        // Model and frame are new on each turn, so a writer chosen for one case cannot satisfy the
        // next.
        TCIOT ciot;
        TCIOTW frame(&ciot);
        // From another integrator first, so that iNone also makes a writer of its own.
        frame.SetIntegradora(c.integradora == I::iRepom ? I::ieFrete : I::iRepom);
        frame.SetIntegradora(c.integradora);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(frame.Integradora(), c.integradora);
        // typeid on a reference to a polymorphic object gives the class of the object itself, so a
        // derived writer is told apart from its base here.
        EXPECT_EQ(typeid(frame.CIOTWClass()), c.classe);
        EXPECT_EQ(frame.CIOTWClass().NomeClasse(), QString::fromLatin1(c.nome));
        EXPECT_EQ(frame.CIOTWClass().CIOT, &ciot);
        EXPECT_EQ(frame.CIOTWClass().Frame(), &frame);
    }
}

TEST(FrameCIOT, TheSameIntegratorKeepsTheWriterAndAnotherOneStartsAfresh) {
    TCIOT ciot;
    TCIOTW frame(&ciot);
    EXPECT_EQ(frame.Integradora(), I::iNone);
    EXPECT_EQ(frame.CIOTWClass().CIOT, nullptr);  // Clear's writer gets no model

    frame.SetIntegradora(I::ieFrete);
    TCIOTWClass* primeiro = &frame.CIOTWClass();
    // Both options are moved away from their defaults, to show later whether the same writer or a
    // new one answers.
    primeiro->Opcoes().AjustarTagNro = false;
    primeiro->Gerador().Opcoes.IdentarXML = true;
    frame.SetIntegradora(I::ieFrete);
    EXPECT_EQ(&frame.CIOTWClass(), primeiro);
    EXPECT_FALSE(frame.CIOTWClass().Opcoes().AjustarTagNro);

    // Going through another integrator forces a new writer. Its options are compared rather than
    // its address, since the allocator may hand out the freed address again.
    frame.SetIntegradora(I::iRepom);
    frame.SetIntegradora(I::ieFrete);
    const TCIOTWClass& novo = frame.CIOTWClass();
    EXPECT_TRUE(novo.Opcoes().AjustarTagNro);
    EXPECT_FALSE(novo.Opcoes().NormatizarMunicipios);
    EXPECT_FALSE(novo.Opcoes().ValidarInscricoes);
    EXPECT_TRUE(novo.Opcoes().PathArquivoMunicipios.isEmpty());
    EXPECT_FALSE(novo.Gerador().Opcoes.IdentarXML);

    frame.Clear();
    EXPECT_EQ(frame.Integradora(), I::iNone);
    EXPECT_EQ(typeid(frame.CIOTWClass()), typeid(TCIOTWClass));
}

// No integrator is chosen, so the frame still holds the base writer, whose two operations raise
// with the class and method name in the message.
TEST(FrameCIOT, TheBaseWriterRaisesWithItsClassName) {
    TCIOT ciot;
    TCIOTW frame(&ciot);
    try {
        frame.GerarXml();
        // FAIL returns from the test at once, so a call that did not raise is reported here and
        // the second check is not run.
        FAIL() << "GerarXml did not raise";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("TCIOTWClass.GerarXml, não implementado"));
    }
    try {
        frame.CIOTWClass().ObterNomeArquivo();
        FAIL() << "ObterNomeArquivo did not raise";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("TCIOTWClass.ObterNomeArquivo, não implementado"));
    }
}

TEST(FrameCIOT, TheRepomWriterGivesAnEmptyRequestWithoutAlerts) {
    TCIOT ciot;
    ciot.Integradora().Operacao = TpOperacao::opCancelar;
    TCIOTW frame(&ciot);
    frame.SetIntegradora(I::iRepom);
    dfe::TGerador& g = frame.CIOTWClass().Gerador();
    // Old output is planted in all four places first; otherwise the empty results below would also
    // pass for a writer that cleared nothing.
    g.ArquivoFormatoXML = "<velho/>";
    g.ArquivoFormatoTXT = "velho";
    g.LayoutArquivoTXT << "linha";
    g.ListaDeAlertas << "alerta antigo";
    EXPECT_TRUE(frame.GerarXml());
    EXPECT_TRUE(g.ArquivoFormatoXML.isEmpty());
    EXPECT_TRUE(g.ArquivoFormatoTXT.isEmpty());
    EXPECT_TRUE(g.LayoutArquivoTXT.isEmpty());
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
    EXPECT_TRUE(frame.CIOTWClass().ObterNomeArquivo().isEmpty());
}

// The reader's only visible effect is that Grupo takes the whole of Arquivo, even for an empty
// text or one that is not XML. The motive set beforehand and the untouched defaults show that the
// model was not written.
TEST(ReaderCIOT, LerXmlTakesAnyTextAndLeavesTheModelAlone) {
    for (const char* texto : {"", "<a><b>1</b></a>", "não é XML <<"}) {
        TCIOT ciot;
        ciot.CancelarOperacao().Motivo = "m";
        TCIOTR leitor(&ciot);
        leitor.Leitor().Arquivo = QString::fromUtf8(texto);
        leitor.Leitor().Grupo = "outro";
        EXPECT_TRUE(leitor.LerXml());
        EXPECT_EQ(leitor.Leitor().Grupo, QString::fromUtf8(texto));
        EXPECT_EQ(leitor.CIOT(), &ciot);
        EXPECT_EQ(ciot.CancelarOperacao().Motivo, "m");
        EXPECT_EQ(ciot.Integradora().Operacao, TpOperacao::opLogin);
        EXPECT_TRUE(ciot.CancelarOperacao().CodigoIdentificacaoOperacao.isEmpty());
    }
}

}  // namespace
}  // namespace transport::ciot
