// The documents the authority returns, saved by the provider's reply hooks: the RPS or DPS
// sent, the NFS-e, its PDF, events and cancellations, in the folders of the file settings and
// with the extension of the provider's file formats.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "dfe/util/core/texto_xml.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/provider/core/fx_nfsex_provider.h"

namespace nfse::library {

namespace {

// The file name with its ".xml" ending changed to the format's extension; a ".xml" elsewhere in
// the path (a folder's name) stays as it is.
QString ComExtensao(const QString& arquivo, TFormatoArq formato) {
    // The match is case-sensitive, and a path with another ending comes back unchanged. With
    // tfaJson, "/d/notas.xml/1-nfse.xml" becomes "/d/notas.xml/1-nfse.json".
    const QLatin1String xml(".xml");
    if (!arquivo.endsWith(xml))
        return arquivo;
    // Only the last four characters are cut, so the extension of the format has to bring its own
    // dot.
    return arquivo.left(arquivo.size() - xml.size()) + ExtensaoFormatoArq(formato);
}

// A file name taken from a reply: letters, digits, "-" and "_" only, so it cannot leave its
// folder.
void ConferirNome(const QString& nome) {
    // Compiled once and shared by later calls. The "+" also refuses an empty name, and the missing
    // dot refuses "x.y" as well as "../x".
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!valido.match(nome).hasMatch())
        throw EFxNFSeException(QStringLiteral("Nome de arquivo inválido: ") + nome);
}

// Joins folder and name without a doubled slash, whichever way the configured folder is written.
QString ComBarra(const QString& pasta) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

// The plain write: the whole file replaced (UTF-8 text or the bytes given); an empty content
// leaves an existing file as it was.
void GravarSimples(const QString& arquivo, const QByteArray& conteudo) {
    // Both conditions are needed: empty content for a path that does not exist yet still creates
    // an empty file.
    if (conteudo.isEmpty() && QFileInfo::exists(arquivo))
        return;
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves the earlier file whole.
    QSaveFile f(arquivo);
    // The order matters: a failed open stops the write, and a failed write stops the commit. A
    // failure of any of the three ends in the same exception with the path and the system's text.
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) < 0 || !f.commit())
        throw EFxNFSeException(QStringLiteral("Erro ao gravar o arquivo: ") + arquivo + " - " +
                               f.errorString());
}

}  // namespace

// Puts a returned XML into a note. A note given by the caller takes it in place; with null the
// component's list loads it, and the reference returned belongs to that list.
TNotaFiscal& TFxNFSeXProvider::CarregarXmlNfse(TNotaFiscal* aNota, const QString& aXml) {
    if (aNota) {
        aNota->SetXmlNfse(aXml);
        return *aNota;
    }
    TNotasFiscais& lista = owner_->NotasFiscais();
    lista.LoadFromString(aXml, false);
    // The note just loaded is taken to be the last of the list.
    TNotaFiscal& nota = lista.Items(lista.Count() - 1);
    // An XML read as an RPS fills only XmlRps. It is copied so that callers find the loaded
    // document in XmlNfse whichever kind came.
    if (!nota.XmlRps.isEmpty() && nota.XmlNfse().isEmpty())
        nota.GuardarXmlNfse(nota.XmlRps);
    return nota;
}

// With Salvar off the note is left untouched, its XmlRps and NomeArqRps included.
void TFxNFSeXProvider::SalvarXmlRps(TNotaFiscal& aNota) {
    if (!owner_->Configuracoes().Arquivos().Salvar)
        return;
    const TFormatoArq formato = configGeral_.FormatoArqRecibo;
    // The declaration is removed from the note itself, not from a copy, so later users of XmlRps
    // see it without one.
    if (formato != TFormatoArq::tfaXml)
        aNota.XmlRps = dfe::util::RemoverDeclaracaoXML(aNota.XmlRps);
    // A name already set is kept, so saving the same note again goes to the same file.
    if (aNota.NomeArqRps.isEmpty())
        aNota.NomeArqRps = aNota.CalcularNomeArquivoCompleto(QString(), QString());
    if (formato == TFormatoArq::tfaXml) {
        owner_->Gravar(aNota.NomeArqRps, aNota.XmlRps, QString(), true);
    } else {
        // NomeArqRps keeps its ".xml" ending while the file on disk gets the other extension;
        // SalvarXmlNfse, by contrast, stores the final name.
        GravarSimples(ComExtensao(aNota.NomeArqRps, formato), aNota.XmlRps.toUtf8());
    }
}

void TFxNFSeXProvider::SalvarXmlNfse(TNotaFiscal& aNota) {
    TArquivosConfNFSe& arquivos = owner_->Configuracoes().Arquivos();
    // This date goes into the choice of folder: the note's emission date when EmissaoPathNFSe is
    // set, else the moment of saving.
    const QDateTime data = arquivos.EmissaoPathNFSe
                               ? platform::base::TDateTimeToDateTime(aNota.NFSe().DataEmissao)
                               : QDateTime::currentDateTime();
    // Set ahead of the Salvar check, since a note counts as confirmed even when no file is wanted.
    aNota.Confirmada = true;
    if (!arquivos.Salvar)
        return;
    const TEmitenteConfNFSe& emitente = owner_->Configuracoes().Geral().Emitente;
    aNota.NomeArq = ComBarra(arquivos.GetPathNFSe(data, emitente.CNPJ,
                                                  emitente.DadosEmitente.InscricaoEstadual)) +
                    owner_->GetNumID(&aNota.NFSe()) + QStringLiteral("-nfse.xml");
    // The best document at hand is written: the NFS-e, then the mirror, then the RPS that was
    // sent.
    QString conteudo = aNota.XmlNfse();
    if (conteudo.isEmpty())
        conteudo = aNota.XmlEspelho;
    if (conteudo.isEmpty())
        conteudo = aNota.XmlRps;
    const TFormatoArq formato = configGeral_.FormatoArqNota;
    if (formato == TFormatoArq::tfaXml) {
        owner_->Gravar(aNota.NomeArq, conteudo, QString(), true);
    } else {
        // The changed name is stored before writing, so NomeArq points to the real file.
        aNota.NomeArq = ComExtensao(aNota.NomeArq, formato);
        GravarSimples(aNota.NomeArq, dfe::util::RemoverDeclaracaoXML(conteudo).toUtf8());
    }
}

// For an NFS-e that has no note in the list: the name comes from the caller and a null date goes
// to the folder lookup. The name is checked only once Salvar is known to be on.
void TFxNFSeXProvider::SalvarXmlNfseDados(const QString& aNome, const QByteArray& aXml) {
    TArquivosConfNFSe& arquivos = owner_->Configuracoes().Arquivos();
    if (!arquivos.Salvar)
        return;
    ConferirNome(aNome);
    const TEmitenteConfNFSe& emitente = owner_->Configuracoes().Geral().Emitente;
    QString arquivo = ComBarra(arquivos.GetPathNFSe(QDateTime(), emitente.CNPJ,
                                                    emitente.DadosEmitente.InscricaoEstadual)) +
                      aNome + QStringLiteral("-nfse.xml");
    // Here the declaration goes for the XML format too, before Gravar receives the text.
    const QString conteudo = dfe::util::RemoverDeclaracaoXML(QString::fromUtf8(aXml));
    const TFormatoArq formato = configGeral_.FormatoArqNota;
    if (formato == TFormatoArq::tfaXml) {
        owner_->Gravar(arquivo, conteudo, QString(), true);
    } else {
        arquivo = ComExtensao(arquivo, formato);
        GravarSimples(arquivo, conteudo.toUtf8());
    }
}

// Salvar is not consulted, so the PDF is written even when XML saving is off. The bytes go out as
// received, and an empty PDF keeps an earlier file.
void TFxNFSeXProvider::SalvarPDFNfse(const QString& aNome, const QByteArray& aPDF) {
    ConferirNome(aNome);
    const TEmitenteConfNFSe& emitente = owner_->Configuracoes().Geral().Emitente;
    const QString arquivo =
        ComBarra(owner_->Configuracoes().Arquivos().GetPathNFSe(
            QDateTime(), emitente.CNPJ, emitente.DadosEmitente.InscricaoEstadual)) +
        aNome + QStringLiteral("-nfse.pdf");
    GravarSimples(arquivo, aPDF);
}

// Returns the full path written, or an empty string when Salvar is off, which callers can use to
// tell that there is no file.
QString TFxNFSeXProvider::SalvarXmlEvento(const QString& aNome, const QByteArray& aXml,
                                          TDateTime aData) {
    TArquivosConfNFSe& arquivos = owner_->Configuracoes().Arquivos();
    if (!arquivos.Salvar)
        return QString();
    ConferirNome(aNome);
    const TEmitenteConfNFSe& emitente = owner_->Configuracoes().Geral().Emitente;
    QString arquivo =
        ComBarra(arquivos.GetPathEvento(platform::base::TDateTimeToDateTime(aData), emitente.CNPJ,
                                        emitente.DadosEmitente.InscricaoEstadual)) +
        aNome + QStringLiteral(".xml");
    const TFormatoArq formato = configGeral_.FormatoArqEvento;
    if (formato == TFormatoArq::tfaXml) {
        // The bytes are not decoded, so declaration and encoding stay as they arrived; the other
        // formats go through UTF-8 text to lose the declaration.
        GravarSimples(arquivo, aXml);
    } else {
        arquivo = ComExtensao(arquivo, formato);
        GravarSimples(arquivo, dfe::util::RemoverDeclaracaoXML(QString::fromUtf8(aXml)).toUtf8());
    }
    return arquivo;
}

// Follows SalvarXmlEvento, but with text in place of bytes, the cancellation folder and a null
// date.
QString TFxNFSeXProvider::SalvarXmlCancelamento(const QString& aNome, const QString& aXml) {
    TArquivosConfNFSe& arquivos = owner_->Configuracoes().Arquivos();
    if (!arquivos.Salvar)
        return QString();
    ConferirNome(aNome);
    const TEmitenteConfNFSe& emitente = owner_->Configuracoes().Geral().Emitente;
    QString arquivo = ComBarra(arquivos.GetPathCan(QDateTime(), emitente.CNPJ,
                                                   emitente.DadosEmitente.InscricaoEstadual)) +
                      aNome + QStringLiteral(".xml");
    // Cancellations share the format setting of the events, so changing it changes both.
    const TFormatoArq formato = configGeral_.FormatoArqEvento;
    if (formato == TFormatoArq::tfaXml) {
        GravarSimples(arquivo, aXml.toUtf8());
    } else {
        arquivo = ComExtensao(arquivo, formato);
        GravarSimples(arquivo, dfe::util::RemoverDeclaracaoXML(aXml).toUtf8());
    }
    return arquivo;
}

}  // namespace nfse::library
