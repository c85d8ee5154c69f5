#include "transport/shared/events/core/evento_transporte.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/forma_assinada.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/ibge_uf.h"

namespace transport::eventos {

using dfe::TFxXmlNode;
using T = dfe::TFxTipoCampo;

QString DataHoraUF(platform::base::TDateTime valor, const QString& uf) {
    const QDateTime dh = platform::base::TDateTimeToDateTime(valor);
    return dh.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           platform::fxutil::TimeZoneConf::Global().OffsetTexto(dh, uf);
}

QString UFDoOrgao(int codigo) {
    const QString uf = platform::fxutil::UFDoCodigoIBGE(codigo, true);
    return uf.isEmpty() ? QStringLiteral("DF") : uf;
}

QString PedidoSituacao(const char* raiz, const char* ns, const QString& versao,
                       dfe::TFxTipoAmbiente tpAmb, const char* tagChave, const QString& chave) {
    using namespace dfe::mensagens;
    const QString r = QString::fromLatin1(raiz);
    return "<" + r + " xmlns=\"" + QString::fromLatin1(ns) + "\" versao=\"" + Escapar(versao) +
           "\">" + Elemento(QStringLiteral("tpAmb"), dfe::TipoAmbienteToStr(tpAmb)) +
           Elemento(QStringLiteral("xServ"), QStringLiteral("CONSULTAR")) +
           Elemento(QString::fromLatin1(tagChave), chave) + "</" + r + ">";
}

QString NomeArquivoSituacao(const QString& chave) {
    // The key becomes a file name: letters and digits only.
    return dfe::SomenteAlfanumericos(dfe::util::ExtrairChaveDoId(chave)) +
           QStringLiteral("-ped-sit.xml");
}

void LerCabecalhoSituacao(const TFxXmlNode& raiz, TCabecalhoSituacao& r) {
    using namespace dfe::mensagens;
    r.versao = Atributo(&raiz, QStringLiteral("versao"));
    r.verAplic = Texto(&raiz, "verAplic");
    r.tpAmb = AmbienteDe(&raiz);
    r.cUF = Inteiro(&raiz, "cUF");
    r.cStat = Inteiro(&raiz, "cStat");
    r.xMotivo = Texto(&raiz, "xMotivo");
}

dfe::TFxTipoAmbiente AmbienteDe(const TFxXmlNode* no) {
    return dfe::StrToTipoAmbiente(dfe::mensagens::Texto(no, QStringLiteral("tpAmb")));
}

platform::base::TDateTime DataHoraDe(const TFxXmlNode* no, const char* nome) {
    const QDateTime dh = dfe::mensagens::DataHora(no, QString::fromLatin1(nome));
    return dh.isValid() ? platform::base::DateTimeToTDateTime(dh) : 0;
}

platform::base::TDateTime DataDe(const TFxXmlNode* no, const char* nome) {
    const QDateTime d =
        dfe::ObterConteudoTag(dfe::mensagens::Filho(no, QString::fromLatin1(nome)), T::tcDat)
            .toDateTime();
    return d.isValid() ? platform::base::DateToTDateTime(d.date()) : 0;
}

QString ComNamespaceHerdado(const QString& xml, const char* raiz, const char* ns) {
    const QString abre = QLatin1Char('<') + QLatin1String(raiz);
    if (!xml.startsWith(abre) || xml.size() <= abre.size())
        return xml;
    const int fimTag = xml.indexOf(QLatin1Char('>'));
    if (fimTag < 0 || xml.left(fimTag).contains(QLatin1String("xmlns=")))
        return xml;
    const QChar depois = xml.at(abre.size());
    if (depois != QLatin1Char(' ') && depois != QLatin1Char('>') && depois != QLatin1Char('/'))
        return xml;
    return QString(xml).insert(abre.size(),
                               QStringLiteral(" xmlns=\"") + QLatin1String(ns) + QLatin1Char('"'));
}

bool LerFormaEvento(const QString& xml, const TFormasEvento& formas, QString& versao,
                    const std::function<void(const TFxXmlNode& evento)>& lerEvento,
                    const std::function<void(const TFxXmlNode& retorno)>& lerResultados,
                    QString* recusa) {
    using dfe::mensagens::Filho;
    if (recusa)
        recusa->clear();
    const dfe::TFormaAssinada* forma =
        dfe::FormaAssinada(QStringLiteral("infEvento"), QString::fromLatin1(formas.ns));
    QString erroForma;
    const auto conferir = [&](const TFxXmlNode& no) {
        if (forma && !dfe::ConferirArvoreAssinada(no.XmlNode(), *forma, erroForma))
            throw dfe::EFxException(erroForma);
    };
    const QLatin1String proc(formas.proc), evento(formas.evento), retorno(formas.retorno);
    const auto pedido = [&](const TFxXmlNode* no) {
        const TFxXmlNode* e = Filho(no, evento);
        return e ? e : Filho(no, "evento");
    };
    const bool lido = dfe::mensagens::LerResposta(xml, [&](const TFxXmlNode& raiz) {
        const QString nome = raiz.LocalName();
        if (nome == proc) {
            const TFxXmlNode* p = &raiz;
            if (!pedido(p))
                if (const TFxXmlNode* dentro = Filho(p, proc))
                    p = dentro;
            versao = dfe::mensagens::Atributo(p, QStringLiteral("versao"));
            const TFxXmlNode* e = pedido(p);
            if (!e)
                throw dfe::EFxException(QString(proc) + QStringLiteral(" sem ") + QString(evento));
            conferir(*p);
            lerEvento(*e);
            if (const TFxXmlNode* r = Filho(p, retorno))
                lerResultados(*r);
        } else if (nome == retorno) {
            lerResultados(raiz);
        } else if (nome == evento || nome == QLatin1String("evento")) {
            conferir(raiz);
            lerEvento(raiz);
        }
    });
    if (recusa)
        *recusa = erroForma;
    return lido;
}

}  // namespace transport::eventos
