/*
 * Pins down what Clear resets and what it keeps in the response records held by TWebServices, and
 * how the request records load from INI. Encher gives the common fields non-default values, so a
 * Clear test can tell a reset from a field that was never written; service-specific fields are set
 * next to their own checks. The request tests hand LerFromIni either INI text or a file path, and
 * read twice into the same object to show that old values do not carry over. Every test builds its
 * own objects, so the tests can run in any order.
 */
#include "nfse/library/component/core/respostas_nfse.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "nfse/library/model/core/nfse_exception.h"
#include "platform/base/erro.h"
#include "platform/base/mem_ini_file.h"

namespace nfse::library {
namespace {

// Fills the base fields so that a Clear shows which it empties and which it keeps.
void Encher(TNFSeWebserviceResponse& r) {
    r.Situacao = r.DescSituacao = r.NumeroLote = r.NumeroNota = r.SerieNota = "x";
    r.idNota = r.idRps = r.Link = r.Protocolo = r.NumeroRps = r.SerieRps = r.idEvento = "x";
    r.HtmlRetorno = r.EnvelopeEnvio = r.EnvelopeRetorno = r.ArquivoEnvio = r.ArquivoRetorno = "x";
    r.Sucesso = r.SucessoCanc = true;
    r.Data = r.DataCanc = 45000;
    // Must differ from the teCancelamento that the base Clear assigns, otherwise a missing reset
    // would pass unnoticed.
    r.tpEvento = TtpEvento::teNenhum;
    r.nSeqEvento = 3;
    r.LinkVerificacao = "verificacao";
    r.Status = 7;
    r.CodigoVerificacao = "cod";
    r.NumNotaSubstituidora = "99";
    r.PathNome = "/tmp/a.xml";
    r.ReqUrl = "https://x";
    r.RespStatusCode = 200;
    r.Erros().New().Codigo = "E1";
    r.Alertas().New().Codigo = "A1";
    r.Resumos().New().NumeroNota = "1";
}

struct CasoClear {
    const char* nome;
    std::function<void()> verificar;
};

TEST(RespostasNFSe, ClearOfTheBaseEmptiesTheAnswerAndKeepsTheTrace) {
    TNFSeWebserviceResponse r;
    Encher(r);
    r.Clear();
    // A string added to this list must be filled in Encher too; listed here alone, it would be
    // empty from the start and the check would prove nothing.
    for (const QString* t :
         {&r.Situacao, &r.DescSituacao, &r.NumeroLote, &r.NumeroNota, &r.SerieNota, &r.idNota,
          &r.idRps, &r.Link, &r.Protocolo, &r.NumeroRps, &r.SerieRps, &r.idEvento, &r.HtmlRetorno,
          &r.EnvelopeEnvio, &r.EnvelopeRetorno, &r.ArquivoEnvio, &r.ArquivoRetorno})
        EXPECT_TRUE(t->isEmpty());
    EXPECT_FALSE(r.Sucesso);
    EXPECT_FALSE(r.SucessoCanc);
    EXPECT_EQ(r.Data, 0);
    EXPECT_EQ(r.DataCanc, 0);
    EXPECT_EQ(r.tpEvento, TtpEvento::teCancelamento);
    EXPECT_EQ(r.nSeqEvento, 0);
    // Counts cannot be negative, so a sum of 0 means that the three lists are empty.
    EXPECT_EQ(r.Erros().Count() + r.Alertas().Count() + r.Resumos().Count(), 0);
    // From here on the checks cover what the base Clear leaves alone. A derived response that
    // wants one of these emptied has to do it in its own Clear, as Emite does with
    // CodigoVerificacao.
    EXPECT_EQ(r.LinkVerificacao, "verificacao");
    EXPECT_EQ(r.Status, 7);
    EXPECT_EQ(r.CodigoVerificacao, "cod");
    EXPECT_EQ(r.NumNotaSubstituidora, "99");
    EXPECT_EQ(r.PathNome, "/tmp/a.xml");
    EXPECT_EQ(r.ReqUrl, "https://x");
    EXPECT_EQ(r.RespStatusCode, 200);
}

TEST(RespostasNFSe, ClearOfEachService) {
    TWebServices ws;

    ws.Emite().ChaveNotaNacional = "chave anterior";
    ws.Emite().MaxRps = 3;
    ws.Emite().ModoEnvio = TmodoEnvio::meUnitario;
    ws.Emite().NomeArq = "a";
    Encher(ws.Emite());
    ws.Emite().Clear();
    EXPECT_EQ(ws.Emite().ModoEnvio, TmodoEnvio::meLoteAssincrono);
    // Unlike MaxRps and NomeArq, this key outlives Clear, so a reused response still shows the
    // previous one until it is overwritten.
    EXPECT_EQ(ws.Emite().ChaveNotaNacional, "chave anterior");
    EXPECT_EQ(ws.Emite().MaxRps, 0);
    EXPECT_TRUE(ws.Emite().CodigoVerificacao.isEmpty());
    EXPECT_TRUE(ws.Emite().NomeArq.isEmpty());
    EXPECT_EQ(ws.Emite().Erros().Count(), 0);

    Encher(ws.ConsultaSituacao());
    ws.ConsultaSituacao().Clear();
    // Encher stored this same value, so what the check catches is a Clear that stops at the
    // teCancelamento set by the base.
    EXPECT_EQ(ws.ConsultaSituacao().tpEvento, TtpEvento::teNenhum);

    Encher(ws.ConsultarEvento());
    ws.ConsultarEvento().ChaveNFSe = "k";
    ws.ConsultarEvento().Clear();
    EXPECT_EQ(ws.ConsultarEvento().tpEvento, TtpEvento::teNenhum);
    EXPECT_EQ(ws.ConsultarEvento().nSeqEvento, 0);
    EXPECT_TRUE(ws.ConsultarEvento().ChaveNFSe.isEmpty());

    ws.ConsultarDFe().NSU = 10;
    ws.ConsultarDFe().Cnpj = "1";
    ws.ConsultarDFe().Clear();
    // A cleared NSU is -1, which keeps 0 distinguishable from "not set".
    EXPECT_EQ(ws.ConsultarDFe().NSU, -1);
    EXPECT_TRUE(ws.ConsultarDFe().Cnpj.isEmpty());

    Encher(ws.ConsultaLoteRps());
    ws.ConsultaLoteRps().Clear();
    EXPECT_TRUE(ws.ConsultaLoteRps().CodigoVerificacao.isEmpty());

    auto& porRps = ws.ConsultaNFSeporRps();
    Encher(porRps);
    porRps.TipoRps = porRps.CNPJCPFTomador = porRps.ChaveAcessoNacional = "x";
    porRps.Cancelamento().Motivo = "m";
    porRps.InfConsultaNFSe().ChaveNFSe = "k";
    porRps.Clear();
    EXPECT_TRUE(porRps.CodigoVerificacao.isEmpty());
    EXPECT_TRUE(porRps.NumNotaSubstituidora.isEmpty());
    EXPECT_TRUE(porRps.ChaveAcessoNacional.isEmpty());
    EXPECT_TRUE(porRps.TipoRps.isEmpty());
    // The nested records are fetched again through their accessors after Clear, so the checks hold
    // whether Clear resets them in place or replaces them.
    EXPECT_TRUE(porRps.Cancelamento().Motivo.isEmpty());
    EXPECT_TRUE(porRps.InfConsultaNFSe().ChaveNFSe.isEmpty());
    EXPECT_EQ(porRps.InfConsultaNFSe().Pagina, 1);

    ws.ConsultaNFSe().Metodo = TMetodo::tmGerarLote;
    // Paging restarts at 1, not 0: the 9 stored here must come back as 1.
    ws.ConsultaNFSe().InfConsultaNFSe().Pagina = 9;
    ws.ConsultaNFSe().Clear();
    EXPECT_EQ(ws.ConsultaNFSe().Metodo, TMetodo::tmConsultarNFSe);
    EXPECT_EQ(ws.ConsultaNFSe().InfConsultaNFSe().Pagina, 1);
    // Neither of these two responses has been cleared, so the checks show the Metodo they have
    // from construction, and that clearing ConsultaNFSe did not disturb it.
    EXPECT_EQ(ws.ConsultaLinkNFSe().Metodo, TMetodo::tmConsultarLinkNFSe);
    EXPECT_EQ(ws.ObterDANFSE().Metodo, TMetodo::tmObterDANFSE);

    ws.CancelaNFSe().InfCancelamento().NumeroNFSe = "5";
    ws.CancelaNFSe().RetCancelamento().NotasCanceladas().New();
    ws.CancelaNFSe().CodigoVerificacao = "kept";
    ws.CancelaNFSe().Clear();
    EXPECT_TRUE(ws.CancelaNFSe().InfCancelamento().NumeroNFSe.isEmpty());
    EXPECT_EQ(ws.CancelaNFSe().RetCancelamento().NotasCanceladas().Count(), 0);
    // Cancellation follows the base rule and keeps the code, whereas Emite, ConsultaLoteRps and
    // ConsultaNFSeporRps empty it.
    EXPECT_EQ(ws.CancelaNFSe().CodigoVerificacao, "kept");

    ws.EnviarEvento().InfEvento().pedRegEvento().chNFSe = "chave";
    ws.EnviarEvento().Token = "t";
    ws.EnviarEvento().Clear();
    // Clear drops the token but not the event request, so a caller that reuses the response must
    // overwrite the old event data itself.
    EXPECT_EQ(ws.EnviarEvento().InfEvento().pedRegEvento().chNFSe, "chave");
    EXPECT_TRUE(ws.EnviarEvento().Token.isEmpty());

    auto& param = ws.ConsultarParam();
    param.tpParamMunic = TParamMunic::pmAliquota;
    param.Parametros << "a";
    param.CodigoMunicipio = 3;
    param.Clear();
    EXPECT_EQ(param.tpParamMunic, TParamMunic::pmConvenio);
    EXPECT_TRUE(param.Parametros.isEmpty());
    EXPECT_EQ(param.CodigoMunicipio, 0);

    ws.ConsultarSeqRps().NroUltimoRps = 4;
    ws.ConsultarSeqRps().Clear();
    EXPECT_EQ(ws.ConsultarSeqRps().NroUltimoRps, 0);
    ws.GerarToken().Token = "t";
    ws.GerarToken().Clear();
    EXPECT_TRUE(ws.GerarToken().Token.isEmpty());
}

TEST(RespostasNFSe, CanceladaNeedsDateAndReason) {
    TNFSeCancelamento c;
    c.DataHora = 45000;
    // A reason made of blanks counts as no reason, so the date alone does not make the note
    // cancelled.
    c.Motivo = "   ";
    EXPECT_FALSE(c.Cancelada());
    c.Motivo = "erro";
    EXPECT_TRUE(c.Cancelada());
    c.DataHora = 0;
    EXPECT_FALSE(c.Cancelada());
    TNFSeParamsResponse p;
    p.Xml = p.Prefixo = p.CodigoVerificacao = "x";
    p.Clear();
    EXPECT_TRUE(p.Xml.isEmpty() && p.Prefixo.isEmpty() && p.CodigoVerificacao.isEmpty());
}

// ---- request records ----

TEST(RequisicoesNFSe, Defaults) {
    const TInfConsultaNFSe c;
    EXPECT_EQ(c.tpConsulta, TtpConsulta::tcPorNumero);
    EXPECT_EQ(c.tpPeriodo, TtpPeriodo::tpEmissao);
    EXPECT_EQ(c.tpRetorno, TtpRetorno::trXml);
    EXPECT_EQ(c.Pagina, 1);
    // The link query starts at page 0 while the general query starts at 1; the two defaults are
    // not interchangeable.
    EXPECT_EQ(TInfConsultaLinkNFSe().Pagina, 0);
    const TInfEvento e;
    EXPECT_EQ(e.pedRegEvento().tpEvento, TtpEvento::teCancelamento);
}

TEST(RequisicoesNFSe, ConsultaFromIniText) {
    TInfConsultaNFSe c;
    // Stale values set on purpose: the text below has neither key, so the read must bring them
    // back to 1 and empty instead of leaving 7 and "antiga".
    c.Pagina = 7;
    c.ChaveNFSe = "antiga";
    // Covers the accepted spellings: tpRetorno by name, tpPeriodo by code (2 gives tpCompetencia),
    // dates as day/month/year, and 0 for no date.
    ASSERT_TRUE(
        c.LerFromIni("[ConsultarNFSe]\ntpRetorno=PDF\nDataInicial=31/01/2025\n"
                     "DataFinal=0\nCNPJTomador=123\ntpPeriodo=2\n"));
    EXPECT_EQ(c.tpConsulta, TtpConsulta::tcPorNumero);  // no key: its default
    EXPECT_EQ(c.Pagina, 1);
    EXPECT_TRUE(c.ChaveNFSe.isEmpty());
    EXPECT_EQ(c.tpRetorno, TtpRetorno::trPDF);
    EXPECT_EQ(c.tpPeriodo, TtpPeriodo::tpCompetencia);
    EXPECT_EQ(platform::base::TDateTimeToDate(c.DataInicial), QDate(2025, 1, 31));
    EXPECT_EQ(c.DataFinal, 0);
    EXPECT_EQ(c.CNPJTomador, "123");

    ASSERT_TRUE(c.LerFromIni("[ConsultarNFSe]\ntpConsulta=7\nChaveNFSe=K\nPagina=x\n"));
    EXPECT_EQ(c.tpConsulta, TtpConsulta::tcPorChave);
    EXPECT_EQ(c.Pagina, 1);  // malformed integer: the default
}

TEST(RequisicoesNFSe, AFailedReadChangesNothing) {
    TInfConsultaNFSe c;
    c.ChaveNFSe = "mantida";
    try {
        // The new key is valid but the date is not, and the read raises. The object must still
        // hold "mantida", so nothing may be assigned to it before the whole text has been read.
        c.LerFromIni("[ConsultarNFSe]\nChaveNFSe=nova\nDataInicial=32/13/2025\n");
        FAIL();
    } catch (const EFxNFSeException&) {
    }
    EXPECT_EQ(c.ChaveNFSe, "mantida");

    // Empty text and text that is not INI share one message, while a text taken for a path gets
    // the message that names the missing file.
    const struct {
        QString texto;
        QString mensagem;
    } casos[] = {
        {"", "String INI informada não é válida."},
        {"<xml>nada</xml>", "String INI informada não é válida."},
        {"/nao/existe/consulta.ini", "Arquivo: /nao/existe/consulta.ini não encontrado."},
    };
    for (const auto& caso : casos) {
        TInfCancelamento cancelamento;
        cancelamento.NumeroNFSe = "10";
        try {
            cancelamento.LerFromIni(caso.texto);
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL
            // would leave the test at the first one.
            ADD_FAILURE() << caso.texto.toStdString();
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), caso.mensagem);
        }
        EXPECT_EQ(cancelamento.NumeroNFSe, "10");
    }
}

// One file holds three sections and each record takes its own: NumeroRps is "abc" in the
// cancellation section and 12 in the link section, and the two do not mix.
TEST(RequisicoesNFSe, CancellationLinkAndEventFromFile) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("pedido.ini");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[CancelarNFSe]\nNumeroNFSe=77\nValorNFSe=1234,56\nCodMunicipio=3550308\n"
        "DataEmissaoNFSe=05/02/2025 10:30:00\nNumeroRps=abc\n"
        "[ConsultarLinkNFSe]\nNumeroRps=12\nPagina=2\nDtEmissao=errada\n"
        "[Evento]\ntpEvento=105102\nchNFSe=K\ncMotivo=2\nxMotivo=Erro\ndhEvento=01/03/2025\n");
    // Closing flushes the buffered text to disk; f lives until the end of the test, so the reads
    // below could otherwise find an incomplete file.
    f.close();

    TInfCancelamento c;
    ASSERT_TRUE(c.LerFromIni(arquivo));
    EXPECT_EQ(c.NumeroNFSe, "77");
    // The decimal comma is accepted: "1234,56" reads as 1234.56.
    EXPECT_DOUBLE_EQ(c.ValorNFSe, 1234.56);
    EXPECT_EQ(c.CodMunicipio, 3550308);
    // "abc" is not a number, so the field takes 0 and the read still succeeds.
    EXPECT_EQ(c.NumeroRps, 0);
    EXPECT_EQ(platform::base::TDateTimeToDateTime(c.DataEmissaoNFSe),
              QDateTime(QDate(2025, 2, 5), QTime(10, 30)));

    TInfConsultaLinkNFSe l;
    ASSERT_TRUE(l.LerFromIni(arquivo));
    EXPECT_EQ(l.NumeroRps, 12);
    EXPECT_EQ(l.Pagina, 2);
    EXPECT_EQ(l.DtEmissao, 0);  // does not read: the default

    TInfEvento e;
    ASSERT_TRUE(e.LerFromIni(arquivo));
    EXPECT_EQ(e.pedRegEvento().tpEvento, TtpEvento::teCancelamentoSubstituicao);
    EXPECT_EQ(e.pedRegEvento().cMotivo, 2);
    EXPECT_EQ(platform::base::TDateTimeToDate(e.pedRegEvento().dhEvento), QDate(2025, 3, 1));

    // Second read into the same object, now from text: code 101101 replaces 105102, and chNFSe,
    // absent here, must lose the "K" read from the file.
    ASSERT_TRUE(e.LerFromIni("[Evento]\ntpEvento=101101\nxMotivo=a\n"));
    EXPECT_EQ(e.pedRegEvento().tpEvento, TtpEvento::teCancelamento);
    EXPECT_TRUE(e.pedRegEvento().chNFSe.isEmpty());
}

}  // namespace
}  // namespace nfse::library
