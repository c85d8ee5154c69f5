#include "transport/mdfe/library/core/fx_mdfe.h"

#include <QBuffer>
#include <QDateTime>

#include "dfe/dfe/core/arquivo_schema.h"
#include "dfe/dfe/core/passos_componente.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "platform/base/date_time.h"
#include "platform/base/erro.h"
#include "platform/fxutil/ibge_uf.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/mdfe_consulta.h"
#include "transport/mdfe/library/core/mdfe_env_evento.h"
#include "transport/mdfe/library/core/mdfe_webservice.h"
#include "transport/mdfe/library/core/mdfe_webservices.h"
#include "transport/shared/component/core/componente_transporte.h"

namespace transport::mdfe {

using dfe::TFxTipoAmbiente;
using dfe::TFxTipoEmissao;
using dfe::TFxTipoEvento;

TFxMDFe::TFxMDFe() : TFxTransporte("-procEventoMDFe.xml") {
    // The base constructor could not reach this family's namespace.
    CopiarConfiguracoesParaSSL();
    manifestos_ = std::make_unique<TManifestos>(this);
    eventoMDFe_ = std::make_unique<TEventoMDFe>();
    webServices_ = std::make_unique<TWebServices>(this);
}

TFxMDFe::~TFxMDFe() {
    if (damdfe_ && damdfe_->fx_ == this)
        damdfe_->Notification(this);
    damdfe_ = nullptr;
    // The services refer to the manifest list and the event request: they go first.
    webServices_.reset();
    manifestos_.reset();
    eventoMDFe_.reset();
}

void TFxMDFe::SetDAMDFE(TFxMDFeDAMDFeClass* value) {
    dfe::VincularImpressao<TFxMDFe, TFxMDFeDAMDFeClass>(*this, value, &TFxMDFe::damdfe_,
                                                        &TFxMDFeDAMDFeClass::fx_);
}

void TFxMDFe::Notification(TFxMDFeDAMDFeClass* removido) {
    if (removido && removido == damdfe_)
        damdfe_ = nullptr;
}

TFxMDFeDAMDFeClass& TFxMDFe::ExigirDAMDFE() const {
    if (!damdfe_)
        throw EFxMDFeException(QStringLiteral("Componente DAMDFE não associado."));
    return *damdfe_;
}

void TFxMDFe::SetStatus(TStatusFxMDFe value) {
    dfe::MudarStatus(*this, status_, value, OnStatusChange);
}

// ---- schemas ----

QString TFxMDFe::ObterSchemaDoServico(const QString& nomeServico) const {
    return componente::SchemaDoServico(nomeServico, ServicoToLayOut, LayOutToSchema,
                                       SchemaMDFeToStr, TSchemaMDFe::schErro);
}

QString TFxMDFe::GerarNomeArqSchema(TLayOutMDFe aLayOut, double versaoServico) {
    return componente::ArquivoSchema(*this, ObterSchemaDoServico(LayOutToServico(aLayOut)),
                                     versaoServico);
}

QString TFxMDFe::GerarNomeArqSchemaModal(const QString& aXML, double versaoServico) {
    return dfe::ArquivoSchemaVersao(*this, SchemaMDFeToStr(IdentificaSchemaModal(aXML)),
                                    versaoServico);
}

QString TFxMDFe::GerarNomeArqSchemaEvento(TSchemaMDFe aSchemaEvento, double versaoServico) {
    return dfe::ArquivoSchemaVersao(*this, SchemaMDFeToStr(aSchemaEvento), versaoServico);
}

TSchemaMDFe TFxMDFe::IdentificaSchema(const QString& aXML) {
    if (aXML.contains(QLatin1String("<infMDFe")) || !aXML.contains(QLatin1String("<infEvento")))
        return TSchemaMDFe::schMDFe;
    const QString abre = QStringLiteral("<tpEvento>");
    const qsizetype inicio = aXML.indexOf(abre);
    const qsizetype fim = inicio < 0 ? -1 : aXML.indexOf(QLatin1String("</tpEvento>"), inicio);
    bool ok = false;
    const TFxTipoEvento tipo =
        fim < 0 ? TFxTipoEvento::teNaoMapeado
                : StrToTpEventoMDFe(
                      ok, aXML.mid(inicio + abre.size(), fim - inicio - abre.size()).trimmed());
    switch (tipo) {
        case TFxTipoEvento::teCancelamento:
            return TSchemaMDFe::schevCancMDFe;
        case TFxTipoEvento::teEncerramento:
            return TSchemaMDFe::schevEncMDFe;
        default:
            return TSchemaMDFe::schevIncCondutorMDFe;
    }
}

namespace {

// The modal groups of a manifest by their opening tags.
constexpr componente::TModalSchema<TSchemaMDFe> kModais[] = {
    {"<rodo>", TSchemaMDFe::schmdfeModalRodoviario},
    {"<aereo>", TSchemaMDFe::schmdfeModalAereo},
    {"<aquav>", TSchemaMDFe::schmdfeModalAquaviario},
    {"<ferrov>", TSchemaMDFe::schmdfeModalFerroviario},
};

}  // namespace

TSchemaMDFe TFxMDFe::IdentificaSchemaModal(const QString& aXML) {
    return componente::SchemaDoModal(aXML, kModais, TSchemaMDFe::schErro);
}

QString TFxMDFe::ElementoModal(TSchemaMDFe schema) {
    return componente::ElementoDoModal(schema, kModais);
}

// ---- endpoints ----

void TFxMDFe::LerServicoDeParams(TLayOutMDFe layOutServico, double& versao, QString& url) {
    versao = VersaoMDFeToDbl(Configuracoes().Geral().VersaoDF);
    url.clear();
    TFxDFe::LerServicoDeParams(GetNomeModeloDFe(), Configuracoes().WebServices().UF(),
                               Configuracoes().WebServices().Ambiente,
                               LayOutToServico(layOutServico), versao, url);
}

QString TFxMDFe::LerVersaoDeParams(TLayOutMDFe layOutServico) {
    return LerVersaoServico(LayOutToServico(layOutServico),
                            VersaoMDFeToDbl(Configuracoes().Geral().VersaoDF));
}

// ---- codes derived from a manifest ----

QString TFxMDFe::GetURLQRCode(const TMDFe& mdfe) {
    const TIde& ide = mdfe.Ide();
    const QString pagina =
        LerURLDeParams(GetNomeModeloDFe(), platform::fxutil::UFDoCodigoIBGE(ide.cUF), ide.tpAmb,
                       QStringLiteral("URL-QRCode"), 0);
    // In contingency the key goes signed.
    return componente::URLQRCode(*this, pagina, "chMDFe",
                                 dfe::util::ExtrairChaveDoId(mdfe.infMDFe().Id), ide.tpAmb,
                                 ide.tpEmis == TFxTipoEmissao::teContingencia);
}

QString TFxMDFe::GetURLConsulta(int cUF, TFxTipoAmbiente tipoAmbiente, double) {
    return LerURLDeParams(GetNomeModeloDFe(), platform::fxutil::UFDoCodigoIBGE(cUF), tipoAmbiente,
                          QStringLiteral("URL-ConsultaMDFe"), 0);
}

void TFxMDFe::ConferirCertificadoEmitente(const QString& cnpjCpfEmitente) {
    componente::ConferirCertificadoEmitente<EFxMDFeException>(*this, cnpjCpfEmitente);
}

// ---- operations with the tax authority ----

bool TFxMDFe::Enviar(const QString& aLote, bool imprimir, bool aSincrono) {
    TWebServices& ws = *webServices_;
    ws.Enviar().Clear();
    ws.Retorno().Clear();
    const int n = manifestos_->Count();
    // Nothing is signed or sent past a failed check, even when the log handler marks it handled.
    if (!componente::QuantidadeAceita(*this, n, 1, "ERRO: Nenhum MDF-e adicionado ao Lote", "MDF-e",
                                      " MDF-e"))
        return false;
    manifestos_->Assinar();
    manifestos_->Validar();
    const bool ok = ws.Envia(aLote, aSincrono);
    if (damdfe_ && imprimir)
        for (int i = 0; i < manifestos_->Count(); ++i)
            if (manifestos_->Items(i).Confirmado())
                manifestos_->Items(i).Imprimir();
    return ok;
}

bool TFxMDFe::Consultar(const QString& aChave, bool aExtrairEventos) {
    if (manifestos_->Count() == 0 && aChave.trimmed().isEmpty()) {
        GerarException(QStringLiteral("ERRO: Nenhum MDF-e ou Chave Informada!"));
        return true;
    }
    dfe::ConsultarChaveOuLista(*manifestos_, webServices_->Consulta(), &TMDFeConsulta::SetMDFeChave,
                               aChave, aExtrairEventos);
    return true;
}

bool TFxMDFe::Cancelamento(const QString& aJustificativa, std::int64_t aLote) {
    TMDFeConsulta& c = webServices_->Consulta();
    return componente::CancelarDocumentos(
        *this, manifestos_->Count(), QStringLiteral("ERRO: Nenhum MDF-e Informado!"), c,
        *eventoMDFe_, webServices_->EnvEvento(),
        [&](int i) { c.SetMDFeChave(manifestos_->Items(i).NumID()); },
        [&] { return c.MDFeChave(); },
        [&](TInfEvento& ev, int i) {
            ev.CNPJCPF = manifestos_->Items(i).MDFe().Emit().CNPJCPF;
            ev.chMDFe = c.MDFeChave();
        },
        [&] { return EnviarEvento(aLote); }, aJustificativa);
}

bool TFxMDFe::EnviarEvento(std::int64_t idLote) {
    TEventoMDFe& lote = *eventoMDFe_;
    if (!componente::LoteDeEventosAceito(*this, lote.Evento.Count(), 1))
        return false;
    TMDFeEnvEvento& ws = webServices_->EnvEvento();
    ws.idLote = idLote;
    const auto completar = [this](TInfEvento& ev) {
        const QString chave = dfe::DesdePrimeirosDigitos(ev.chMDFe);
        TManifesto* m = dfe::DocumentoDaChave(*manifestos_, chave);
        if (!m) {
            GerarException(QStringLiteral("Não existe MDFe com a chave [") + chave +
                           QStringLiteral("] carregado"));
            return false;
        }
        if (ev.CNPJCPF.trimmed().isEmpty())
            ev.CNPJCPF = m->MDFe().Emit().CNPJCPF;
        if (chave.isEmpty())
            ev.chMDFe = m->NumID();
        if (ev.tpEvento != TFxTipoEvento::teCancelamento || !ev.detEvento.nProt.trimmed().isEmpty())
            return true;
        ev.detEvento.nProt = m->MDFe().procMDFe().nProt;
        if (!ev.detEvento.nProt.trimmed().isEmpty())
            return true;
        TMDFeConsulta& c = webServices_->Consulta();
        c.SetMDFeChave(ev.chMDFe);
        if (!ExecutarServico(c))
            return false;
        ev.detEvento.nProt = c.Protocolo();
        return true;
    };
    if (!dfe::PrepararEventos(lote, Configuracoes().WebServices().Ambiente,
                              manifestos_->Count() > 0, completar))
        return false;
    return ExecutarServico(ws);
}

bool TFxMDFe::ConsultarMDFeNaoEnc(const QString& aCNPJCPF) {
    webServices_->ConsultaMDFeNaoEnc(aCNPJCPF);
    return true;
}

bool TFxMDFe::DistribuicaoDFePorUltNSU(const QString& aCNPJCPF, const QString& aultNSU) {
    TDistribuicaoDFe& d = webServices_->DistribuicaoDFe();
    d.CNPJCPF = aCNPJCPF;
    d.ultNSU = aultNSU;
    d.NSU.clear();
    d.chMDFe.clear();
    return ExecutarServico(d);
}

bool TFxMDFe::DistribuicaoDFePorNSU(const QString& aCNPJCPF, const QString& aNSU) {
    TDistribuicaoDFe& d = webServices_->DistribuicaoDFe();
    d.CNPJCPF = aCNPJCPF;
    d.ultNSU.clear();
    d.NSU = aNSU;
    d.chMDFe.clear();
    return ExecutarServico(d);
}

bool TFxMDFe::DistribuicaoDFePorChaveMDFe(const QString&, const QString&) {
    GerarException(
        QStringLiteral("Aguardando a SEFAZ implementar esse recurso já existente para a NF-e."));
    return false;
}

}  // namespace transport::mdfe
