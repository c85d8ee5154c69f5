/*
 * Walks a distribution query page by page, in order of NSU, and turns the web service's answer
 * into such pages. ConsultarDistribuicaoPorNSU only drives the sequence: reading and storing are
 * callbacks, and a page is checked before it is stored. ConverterRetornoDistribuicao builds a page
 * from an answer, and LocalizarDocumentoNaPagina looks up one full document in a page. Answers
 * that break the rules checked here raise EConsultaDistribuicaoDFe.
 */
#include "purchasing/distribution/core/fluxo_consulta_dfe.h"

#include "dfe/webservice/core/dist_dfe.h"

namespace purchasing {

namespace m = mensagens_distribuicao;

namespace {

// Fails on empty text, on text that is no number and above 2147483647; leading zeros are fine, so
// "000000000000123" gives 123.
bool Inteiro(const QString& texto, int& valor) {
    bool ok = false;
    valor = texto.toInt(&ok);
    return ok;
}

QString SituacaoDe(dfe::TSituacaoDFe s) {
    switch (s) {
        case dfe::TSituacaoDFe::snDenegado:
            return QStringLiteral("D");
        case dfe::TSituacaoDFe::snCancelado:
            return QStringLiteral("C");
        case dfe::TSituacaoDFe::snEncerrado:
            return QStringLiteral("E");
        case dfe::TSituacaoDFe::snAutorizado:
        default:
            return QStringLiteral("A");
    }
}

}  // namespace

void VerificarRetornoDistribuicao(const TPaginaDistribuicaoDFe& Pagina) {
    if (Pagina.Codigo != 137 && Pagina.Codigo != 138)
        throw EConsultaDistribuicaoDFe(m::kRetorno.arg(Pagina.Codigo).arg(Pagina.Motivo));
}

int ConsultarDistribuicaoPorNSU(int NSUInicial, const TLerPaginaDFe& LerPagina,
                                const TGravarPaginaDFe& GravarPagina,
                                const TAoAvancarDFe& AoAvancar) {
    if (NSUInicial < 0)
        throw EConsultaDistribuicaoDFe(m::kNSUInicialInvalido);
    int nsu = NSUInicial;
    int total = 0;
    for (;;) {
        TPaginaDistribuicaoDFe pagina;
        LerPagina(nsu, pagina);
        VerificarRetornoDistribuicao(pagina);
        int ultimo = 0;
        int maximo = 0;
        // The page's last NSU may lie neither before the one asked for nor beyond the highest one.
        if (!Inteiro(pagina.UltimoNSU, ultimo) || !Inteiro(pagina.MaximoNSU, maximo) ||
            ultimo < nsu || maximo < ultimo)
            throw EConsultaDistribuicaoDFe(m::kNSUInvalido);
        const bool completa = pagina.Codigo == 137 || ultimo == maximo;
        // A page that neither ends the sequence nor moves it would be asked for forever.
        if (!completa && ultimo == nsu)
            throw EConsultaDistribuicaoDFe(m::kNSUNaoAvancou);
        // Storing comes before moving on, so an exception from GravarPagina stops the query at
        // this page. Starting at 100, a page with last 150 and highest 180 is stored as
        // incomplete; the next request starts from 150, and a page with last 180 and highest 180
        // ends the loop.
        GravarPagina(pagina.Documentos, ultimo, completa);
        nsu = ultimo;
        total += int(pagina.Documentos.size());
        if (AoAvancar)
            AoAvancar(ultimo, total, !completa);
        if (completa)
            return total;
    }
}

void ConverterRetornoDistribuicao(const dfe::TRetDistDFeInt& Retorno,
                                  TPaginaDistribuicaoDFe& Pagina) {
    Pagina = {};
    Pagina.Codigo = Retorno.cStat;
    Pagina.Motivo = Retorno.xMotivo;
    Pagina.UltimoNSU = Retorno.ultNSU;
    Pagina.MaximoNSU = Retorno.maxNSU;
    if (Retorno.cStat != 138)
        return;
    // Collected apart and assigned at the end, so an exception midway leaves Pagina.Documentos
    // empty.
    QVector<TDocumentoDistribuidoDFe> documentos;
    for (int i = 0; i < Retorno.docZip.Count(); ++i) {
        const dfe::TdocZipCollectionItem& item = Retorno.docZip.Items(i);
        // A refused item is noted with its reason and does not stop the page, but its NSU must
        // still be readable and at least 1.
        if (!item.Recusa.isEmpty()) {
            TDocumentoRecusadoDFe r;
            if (!Inteiro(item.NSU, r.NSU) || r.NSU < 1)
                throw EConsultaDistribuicaoDFe(m::kNSUInvalido);
            r.Motivo = item.Recusa;
            Pagina.Recusados.append(r);
            continue;
        }
        const bool completo = item.schema == dfe::TSchemaDFe::schprocNFe;
        if (!completo && item.schema != dfe::TSchemaDFe::schresNFe)
            continue;
        const dfe::TresDFe& r = item.resDFe;
        TDocumentoDistribuidoDFe d;
        d.Chave = r.chDFe;
        // The access key's shape, not "all digits": with the alphanumeric CNPJ a valid key
        // has capital letters in 7-20, and refusing it would stop every later query there.
        if (!dfe::ChaveAcessoBemFormada(d.Chave) || !Inteiro(item.NSU, d.NSU) || d.NSU < 1)
            throw EConsultaDistribuicaoDFe(m::kChaveInvalida);
        // mid counts from 0, so these fields start just past the part that may hold letters.
        // "55001000001234" from index 20 on gives model 55, series 1 and number 1234.
        d.Modelo = d.Chave.mid(20, 2).toInt();
        d.Serie = d.Chave.mid(22, 3).toInt();
        d.Numero = d.Chave.mid(25, 9).toInt();
        d.Situacao = SituacaoDe(r.cSitDFe);
        d.CNPJCPF = r.CNPJCPF;
        d.InscricaoEstadual = r.IE;
        d.RazaoSocial = r.xNome;
        d.Operacao = r.tpNF == dfe::TTipoNFe::tnSaida ? QStringLiteral("S") : QStringLiteral("E");
        d.Emissao = r.dhEmi;
        d.Valor = r.vNF.ToDouble();
        if (completo) {
            // LocalizarDocumentoNaPagina tells a full document from a summary by its non-empty
            // XML, so a full one without it is refused.
            if (item.XML.trimmed().isEmpty())
                throw EConsultaDistribuicaoDFe(m::kXMLAusente);
            d.XML = item.XML;
        }
        documentos.append(d);
    }
    Pagina.Documentos = documentos;
}

bool LocalizarDocumentoNaPagina(const TPaginaDistribuicaoDFe& Pagina, const QString& Chave,
                                TDocumentoDistribuidoDFe& Documento) {
    // Cleared first, so a false result does not leave an older document with the caller.
    Documento = {};
    VerificarRetornoDistribuicao(Pagina);
    if (Pagina.Codigo != 138)
        return false;
    // A summary with the same key is passed over and the search goes on, as the full document may
    // follow in the same page.
    for (const TDocumentoDistribuidoDFe& d : Pagina.Documentos)
        if (d.Chave == Chave && !d.XML.isEmpty()) {
            Documento = d;
            return true;
        }
    return false;
}

}  // namespace purchasing
