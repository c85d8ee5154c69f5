#include "transport/cte/library/core/cte_env_evento.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "platform/base/date_time.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/events/core/env_evento_cte.h"
#include "transport/cte/library/events/core/evento_cte.h"
#include "transport/shared/webservice/core/envio_evento_transporte.h"

namespace transport::cte {

using dfe::TFxTipoEvento;

namespace {

const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// The detail schema and element of each event type the service takes: those the request writer
// writes.
using Detalhe = eventos::TDetalheEvento<TSchemaCTe>;

const Detalhe* DetalheDoTipo(TFxTipoEvento tipo) {
    const Detalhe* d = DetalheDoEventoCTe(tipo);
    return d && d->escrito ? d : nullptr;
}

// The events of the authoriser's own service: every kind the service takes but the EPEC, which
// goes to the national one with the kinds it does not take.
bool DoAutorizador(TFxTipoEvento t) {
    return t != TFxTipoEvento::teEPEC && DetalheDoTipo(t);
}

// The element (tags included) that begins with that opening text, up to its first end tag.
QString ElementoDe(const QString& texto, const QString& abertura, const QString& fim,
                   qsizetype de = 0) {
    const qsizetype i = texto.indexOf(abertura, de);
    if (i < 0)
        return QString();
    const qsizetype f = texto.indexOf(fim, i);
    return f < 0 ? QString() : texto.mid(i, f + fim.size() - i);
}

}  // namespace

void TCTeEnvEvento::DefinirURL() {
    FPHeaderElement = ConfiguracoesCTe().Geral().VersaoDF() == TVersaoCTe::ve400
                          ? QString()
                          : QStringLiteral("cteCabecMsg");
    const TInfEvento& ev = PrimeiroEvento();
    cnpj_ = ev.CNPJ;
    tpAmb_ = ev.tpAmb;
    PLayout = DoAutorizador(ev.tpEvento) ? TLayOutCTe::LayCTeEvento : TLayOutCTe::LayCTeEventoAN;
    const TFxCTe::TSecaoServico s =
        componente_->SecaoEvento(dfe::DesdePrimeirosDigitos(ev.chCTe), tpAmb_, ev.tpEvento);
    LocalizarEndereco(s.modelo, s.uf, s.ambiente, LayOutCTeToServico(PLayout), s.versao);
}

void TCTeEnvEvento::DefinirDadosMsg() {
    // The message's own request: the environment set, cOrgao as the caller's event reads it.
    TEventoCTe lote;
    EscreverLoteEventos(lote, evento_, idLote, tpAmb_);
    const QString xml = dfe::util::ConverteXMLtoUTF8(lote.XmlEnvio);

    // Each eventoCTe signed on its infEvento.
    FPDadosMsg = webservice::AssinarEventos<EFxCTeException>(componente_->SSL(), xml,
                                                             QStringLiteral("eventoCTe"));
    Validar(FPDadosMsg, lote.Evento.Count() > 0 ? lote.Evento.Items(0).InfEvento.tpEvento
                                                : TFxTipoEvento::teNaoMapeado);
    webservice::CopiarIdsEventos(lote, evento_);
}

void TCTeEnvEvento::Validar(const QString& xml, TFxTipoEvento tipo) {
    const QString prefixo = QStringLiteral("Falha na validação dos dados do Evento: ");
    const double versao = FPVersaoServico.toDouble();
    QString erro;
    FPMsg.clear();
    if (!componente_->SSL().Validar(xml, componente_->GerarNomeArqSchema(PLayout, versao), erro))
        throw EFxCTeException(prefixo + erro);
    // The detail against its own type's schema; a type without one, or whose schema file is
    // not in the folder, never goes out.
    const Detalhe* d = DetalheDoTipo(tipo);
    const QString arquivo =
        componente_->GerarNomeArqSchemaEvento(d ? d->esquema : TSchemaCTe::schErro, versao);
    if (!d || !QFileInfo::exists(arquivo))
        throw EFxCTeException(prefixo + QStringLiteral("Arquivo de Schema não encontrado: ") +
                              arquivo);
    const QString detalhe = webservice::DetalheDoEvento(xml, QString::fromLatin1(d->grupo),
                                                        componente_->GetNameSpaceURI());
    FPMsg.clear();
    if (!componente_->SSL().Validar(detalhe, arquivo, erro))
        throw EFxCTeException(prefixo + erro);
}

void TCTeEnvEvento::DefinirEnvelopeSoap() {
    // No header; MT reads the prefix "soap", the others "soap12".
    const QString p = ConfiguracoesCTe().WebServices().UFCodigo() == 51 ? QStringLiteral("soap")
                                                                        : QStringLiteral("soap12");
    FPEnvelopeSoap = kDeclaracao + QLatin1Char('<') + p +
                     QStringLiteral(
                         ":Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                         " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:") +
                     p + QStringLiteral("=\"http://www.w3.org/2003/05/soap-envelope\"><") + p +
                     QStringLiteral(":Body><cteDadosMsg xmlns=\"") + FPServico +
                     QStringLiteral("\">") + FPDadosMsg + QStringLiteral("</cteDadosMsg></") + p +
                     QStringLiteral(":Body></") + p + QStringLiteral(":Envelope>");
}

bool TCTeEnvEvento::TratarResposta() {
    evento_.idLote = idLote;
    FPRetWS = dfe::ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("cteRecepcaoEventoResult"))
                  .trimmed();
    LerRetornoEvento();
    if (cStat_ < 134 || cStat_ > 136)
        return false;

    // The results as the authority sent them, when each one can be told apart.
    const QStringList recebidos =
        dfe::util::ElementosComoRecebidos(FPRetWS, QStringLiteral("infEvento"));
    const bool comoRecebidos = recebidos.size() == retorno_->retEvento.Count();
    const QString versao = componente_->LerVersaoDeParams(TLayOutCTe::LayCTeEvento);
    const QString ns = componente_->GetNameSpaceURI();
    std::vector<bool> usado(static_cast<size_t>(retorno_->retEvento.Count()), false);
    for (int i = 0; i < evento_.Evento.Count(); ++i) {
        TInfEventoCollectionItem& item = evento_.Evento.Items(i);
        // By key, and by type and sequence where the result carries them; each result serves
        // one event.
        int achado = -1;
        for (int r = 0; r < retorno_->retEvento.Count() && achado < 0; ++r) {
            const TRetInfEvento& ret = retorno_->retEvento.Items(r).RetInfEvento;
            if (usado[static_cast<size_t>(r)] ||
                dfe::DesdePrimeirosDigitos(ret.chCTe) !=
                    dfe::DesdePrimeirosDigitos(item.InfEvento.chCTe))
                continue;
            if (ret.tpEvento != TFxTipoEvento::teNaoMapeado &&
                ret.tpEvento != item.InfEvento.tpEvento)
                continue;
            if (ret.nSeqEvento != 0 && ret.nSeqEvento != item.InfEvento.nSeqEvento)
                continue;
            achado = r;
        }
        if (achado < 0)
            continue;
        usado[static_cast<size_t>(achado)] = true;
        TRetInfEvento& ret = retorno_->retEvento.Items(achado).RetInfEvento;
        TRetInfEvento& dest = item.RetInfEvento;
        webservice::CopiarResultadoEvento(ret, dest, &TRetInfEvento::chCTe);
        if (ret.cStat < 134 || ret.cStat > 136)
            continue;

        // This event's signed infEvento and Signature as sent, and the result as received.
        const QString inf =
            ElementoDe(FPDadosMsg, QStringLiteral("<infEvento Id=\"") + item.InfEvento.Id,
                       QStringLiteral("</infEvento>"));
        const qsizetype fimInf = inf.isEmpty() ? -1 : FPDadosMsg.indexOf(inf) + inf.size();
        const QString assinatura = fimInf < 0 ? QString()
                                              : ElementoDe(FPDadosMsg, QStringLiteral("<Signature"),
                                                           QStringLiteral("</Signature>"), fimInf);
        if (inf.isEmpty() || assinatura.isEmpty())
            continue;
        const QString resultado =
            comoRecebidos && !recebidos.at(achado).isEmpty() ? recebidos.at(achado) : ret.XML;
        const QString proc =
            QStringLiteral("<procEventoCTe versao=\"") + versao + QStringLiteral("\" xmlns=\"") +
            ns + QStringLiteral("\"><eventoCTe versao=\"") + versao + QStringLiteral("\">") + inf +
            assinatura + QStringLiteral("</eventoCTe><retEventoCTe versao=\"") + versao +
            QStringLiteral("\">") + resultado + QStringLiteral("</retEventoCTe></procEventoCTe>");
        if (ConfiguracoesCTe().Arquivos().SalvarEvento) {
            const QString pasta = PastaEvento(item.InfEvento.CNPJ, item.InfEvento.detEvento.IE);
            const QString nome = dfe::DesdePrimeirosDigitos(item.InfEvento.Id) +
                                 QStringLiteral("-procEventoCTe.xml");
            componente_->Gravar(nome, proc, pasta);
            ret.NomeArquivo = pasta + nome;
            dest.NomeArquivo = ret.NomeArquivo;
        }
        // Kept as built: decoding its entities would break the XML.
        ret.XML = dfe::util::ConverteXMLtoUTF8(proc);
        dest.XML = ret.XML;
    }
    return true;
}

QString TCTeEnvEvento::PastaEvento(const QString& cnpj, const QString& ie) const {
    QString pasta = componente_->Configuracoes().Arquivos().GetPathEvento(
        evento_.Evento.Items(0).InfEvento.tpEvento, cnpj, ie, QDateTime());
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

}  // namespace transport::cte
