#pragma once

#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>

#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/texto_recebido.h"

// What one document of a transport component's list (a CT-e, an MDF-e) shares: its model with
// the writer and reader on it, the texts it passes through (UTF-8 text with a UTF-8
// declaration), the answer's status, the access key, the regenerated text and its saving. The
// family's item (Documento) gives its owner (DonoDa), the model's Id (IdDe) and protocol
// (ProtocoloDe), its options, file name, signature, validation, printing and mail.

namespace transport::componente {

template <class Documento, class Colecao, class Componente, class Configuracao, class Modelo,
          class Writer, class Reader>
class TDocumentoTransporte {
public:
    TDocumentoTransporte(const TDocumentoTransporte&) = delete;
    TDocumentoTransporte& operator=(const TDocumentoTransporte&) = delete;

    Configuracao& Configuracoes() const { return Dono().Configuracoes(); }

    // Writes the model anew with the settings' options; a saved name follows a changed key.
    QString GerarXML() {
        const QString idAnterior = Documento::IdDe(*modelo_);
        Proprio().CopiarOpcoes();
        writer_->GerarXml();
        SetXMLOriginal(QString::fromUtf8(writer_->Document().Xml()));
        if (!NomeArq.isEmpty() && Documento::IdDe(*modelo_) != idAnterior)
            NomeArq = Proprio().CalcularNomeArquivoCompleto(QString(), QFileInfo(NomeArq).path());
        Alertas = writer_->ListaDeAlertas().join(QStringLiteral("\r\n"));
        return xmlOriginal_;
    }

    bool GravarXML(const QString& nomeArquivo = QString(), const QString& pathArquivo = QString()) {
        if (xmlOriginal_.isEmpty())
            GerarXML();
        NomeArq = Proprio().CalcularNomeArquivoCompleto(nomeArquivo, pathArquivo);
        return Dono().Gravar(NomeArq, xmlOriginal_);
    }
    // The stream is emptied and gets the UTF-8 bytes of XMLOriginal.
    bool GravarStream(QIODevice& stream) {
        if (xmlOriginal_.isEmpty())
            GerarXML();
        dfe::RecomecarStream(stream);
        stream.write(xmlOriginal_.toUtf8());
        return true;
    }

    QString XML() const { return xmlOriginal_; }
    void SetXML(const QString& xml) { Proprio().LerXML(xml); }
    QString XMLOriginal() const { return xmlOriginal_; }
    // Puts a UTF-8 declaration in front unless the text has one; XMLAssinado follows when the
    // text carries a signature.
    void SetXMLOriginal(const QString& xml) {
        xmlOriginal_ = dfe::ComDeclaracaoUTF8(xml);
        if (dfe::util::XmlEstaAssinado(xmlOriginal_))
            xmlAssinado_ = xmlOriginal_;
        else
            xmlAssinado_.clear();
    }
    // Signs first when empty.
    QString XMLAssinado() {
        if (xmlAssinado_.isEmpty())
            Proprio().Assinar();
        return xmlAssinado_;
    }

    bool Confirmado() const { return Componente::cStatConfirmado(cStat()); }
    bool Processado() const { return Componente::cStatProcessado(cStat()); }
    bool Cancelado() const { return Componente::cStatCancelado(cStat()); }
    int cStat() const { return Documento::ProtocoloDe(*modelo_).cStat.toInt(); }
    QString Msg() const { return Documento::ProtocoloDe(*modelo_).xMotivo; }
    // The digits of the document's Id (its prefix dropped), trimmed: the access key.
    QString NumID() const {
        return dfe::util::ExtrairChaveDoId(Documento::IdDe(*modelo_)).trimmed();
    }

    QString NomeArq;
    QString Alertas;
    QString ErroValidacao;
    QString ErroValidacaoCompleto;
    QString ErroRegrasdeNegocios;

protected:
    explicit TDocumentoTransporte(Colecao& colecao)
        : colecao_(colecao),
          modelo_(std::make_unique<Modelo>()),
          writer_(std::make_unique<Writer>(*modelo_)),
          reader_(std::make_unique<Reader>(modelo_.get())) {}
    ~TDocumentoTransporte() = default;

    Componente& Dono() const { return Documento::DonoDa(colecao_); }
    // The signed text once there is one, else the text as it is.
    QString TextoParaValidar() { return xmlAssinado_.isEmpty() ? xmlOriginal_ : xmlAssinado_; }

    Colecao& colecao_;
    // The text as loaded or written, and the signed one (empty until there is a signature).
    QString xmlOriginal_;
    QString xmlAssinado_;
    std::unique_ptr<Modelo> modelo_;
    std::unique_ptr<Writer> writer_;
    std::unique_ptr<Reader> reader_;

private:
    Documento& Proprio() { return static_cast<Documento&>(*this); }
};

// Every item of a list checked by its own signature check (or the external one); the failures'
// texts joined in erros, nenhum for an empty list.
template <class Itens>
bool ConferirAssinaturas(Itens& itens, bool externa, const QString& nenhum, QString& erros) {
    erros.clear();
    if (itens.empty()) {
        erros = nenhum;
        return false;
    }
    bool ok = true;
    for (auto& item : itens)
        if (!(externa ? item->VerificarAssinaturaExterna() : item->VerificarAssinatura())) {
            erros += item->ErroValidacao + QStringLiteral("\r\n");
            ok = false;
        }
    return ok;
}

}  // namespace transport::componente
