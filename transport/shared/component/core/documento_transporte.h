#pragma once

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/dfe/core/lista_documentos.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/texto_recebido.h"
#include "platform/base/date_time.h"

// What one document of a transport component's list (a CT-e, an MDF-e) shares: its model with
// the writer and reader on it, the texts it passes through (UTF-8 text with a UTF-8
// declaration), the answer's status, the access key, the regenerated text and its saving. The
// family's item (Documento) gives its owner (DonoDa), the model's Id (IdDe) and protocol
// (ProtocoloDe), its options, file name, signature, validation, printing and mail.

namespace transport::componente {

// The date of a document's folder: its emission's when porEmissao, else now.
inline QDateTime DataDaPasta(bool porEmissao, platform::base::TDateTime emissao) {
    return porEmissao ? platform::base::TDateTimeToDateTime(emissao) : QDateTime::currentDateTime();
}

// Puts grupo into a signed text before the Signature that follows fimGrupo (the signed group's
// closing tag); false when there is none.
inline bool InserirAntesDaAssinatura(QString& assinado, const char* fimGrupo,
                                     const QString& grupo) {
    const qsizetype fimInf = assinado.indexOf(QLatin1String(fimGrupo));
    const qsizetype posAssinatura =
        fimInf < 0 ? -1 : assinado.indexOf(QLatin1String("<Signature"), fimInf);
    if (posAssinatura < 0)
        return false;
    assinado.insert(posAssinatura, grupo);
    return true;
}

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

    // The text under NumID + Documento::kSufixoXml and, with enviaPDF, the PDF the family's
    // ImprimirPDFDoEmail makes (none without a print component linked), removed afterwards
    // unless manterPDFSalvo, also when sending fails. Without a mail component the family's
    // exception "Componente DIZeVavi não associado".
    void EnviarEmail(const QString& sPara, const QString& sAssunto,
                     const QStringList& sMensagem = {}, bool enviaPDF = true,
                     const QStringList& sCC = {}, const QStringList& anexos = {},
                     const QStringList& sReplyTo = {}, bool manterPDFSalvo = true,
                     const QStringList& sBCC = {}) {
        Componente& dono = Dono();
        if (!dono.MAIL)
            throw typename Documento::Excecao(QStringLiteral("Componente DIZeVavi não associado"));
        dono.EnviarEmailXml(
            [this](QIODevice& s) { GravarStream(s); },
            [this] { return NumID() + QString::fromLatin1(Documento::kSufixoXml); },
            [this, enviaPDF] { return enviaPDF ? Proprio().ImprimirPDFDoEmail() : QString(); },
            manterPDFSalvo, sPara, sAssunto, sMensagem, sCC, anexos, sReplyTo, sBCC);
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

    // The signed text saved under its name (the standard one when it has none), unless the
    // settings save nothing or only processed documents.
    void GravarAssinado(bool apenasProcessados) {
        if (Configuracoes().Arquivos().Salvar && !apenasProcessados)
            Dono().Gravar(NomeArq.isEmpty() ? Proprio().CalcularNomeArquivoCompleto() : NomeArq,
                          xmlAssinado_);
    }
    // The standard file name, NumID + Documento::kSufixoXml; refused unless NumID is an access
    // key.
    QString NomePadrao() const {
        const QString id = NumID();
        // The key becomes a file name only in its own shape: a loaded Id may carry anything.
        static const QRegularExpression chave(QStringLiteral("^\\d{44}$"));
        if (!chave.match(id).hasMatch())
            throw typename Documento::Excecao(QStringLiteral("ID Inválido. Impossível Salvar XML"));
        return id + QString::fromLatin1(Documento::kSufixoXml);
    }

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

// The list of a transport component (CT-e, MDF-e), owned by the family's component (required:
// Excecao with erroDono otherwise): the signature checks of every item (nenhum for an empty
// list) and the loading of a file, each document it holds named by the file.
template <class Documento, class Colecao, class Componente, class Excecao>
class TColecaoTransporte : public dfe::TListaDocumentos<Documento, Colecao> {
public:
    // Every item checked; the failures' texts joined in erros.
    bool VerificarAssinatura(QString& erros) {
        return ConferirAssinaturas(this->itens_, false, nenhum_, erros);
    }
    // Every item by the external check; the failures' texts joined in erros.
    bool VerificarAssinaturaExterna(QString& erros) {
        return ConferirAssinaturas(this->itens_, true, nenhum_, erros);
    }

protected:
    TColecaoTransporte(Componente* owner, const char* erroDono, const char* nenhum)
        : owner_(owner), nenhum_(QString::fromUtf8(nenhum)) {
        if (!owner)
            throw Excecao(QString::fromUtf8(erroDono));
    }
    ~TColecaoTransporte() = default;

    // The document of texto[de, fim) from its first tag, read into a new item.
    Documento& CarregarTrecho(const QString& texto, qsizetype de, qsizetype fim) {
        QString documento = texto.mid(de, fim - de);
        const qsizetype lt = documento.indexOf(QLatin1Char('<'));
        if (lt > 0)
            documento.remove(0, lt);
        Documento& item = this->Add();
        item.LerXML(documento.trimmed());
        return item;
    }
    // The file opened (else "Arquivo não encontrado: " and the path) and read by ler; the
    // documents it added named by the file.
    template <class Ler>
    bool CarregarArquivo(const QString& caminhoArquivo, Ler ler) {
        QFile f(caminhoArquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Excecao(QStringLiteral("Arquivo não encontrado: ") + caminhoArquivo);
        const int antes = this->Count();
        const bool ok = ler(f);
        for (int i = antes; i < this->Count(); ++i)
            this->Items(i).NomeArq = caminhoArquivo;
        return ok;
    }

    Componente* owner_;

private:
    QString nenhum_;
};

}  // namespace transport::componente
