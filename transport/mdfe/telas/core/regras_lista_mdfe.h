#pragma once
// The rules of the MDF-e list tab apart from its window: which command is enabled for the
// current manifest (the user's rights included, checked again where each command runs), the
// checks of the number search and the period, the hours since the authorisation protocol and
// the deadline question, and the file name of a saved XML.

#include "transport/mdfe/manifesto/core/manifesto_mdfe.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace transport {

enum class TComandoMDFe {
    Novo,
    Editar,
    Excluir,
    Clonar,
    Documentos,
    UnidadesTransporte,
    UnidadesCarga,
    Seguros,
    Enviar,
    Encerrar,
    Cancelar,
    Visualizar,
    Imprimir,
    GerarPDF,
    SalvarXML,
    Consultar,
    Atualizar,
};

// The button of a command of the list's own: its action's object name, caption and
// "tip|status" text.
struct TBotaoComandoMDFe {
    TComandoMDFe Comando;
    const char* Nome;
    const char* Texto;
    const char* Dica;
};
// Of Clonar to Consultar; platform::base::EErro for the base's record commands.
const TBotaoComandoMDFe& BotaoComandoMDFe(TComandoMDFe Comando);

// What the commands depend on: the current manifest (situation and key as stored, trimmed
// here), its unloading places, the documents of the current place and the transport units of
// the current document, and the user's rights on the menu item.
struct TEstadoListaMDFe {
    bool Selecionado = false;
    QString Situacao;
    QString Chave;
    int Descarregamentos = 0;
    int CTeLocal = 0;     // CT-e of the current unloading place
    int NFeLocal = 0;     // NF-e of the current unloading place
    int UnidadesCTe = 0;  // transport units of the current CT-e
    int UnidadesNFe = 0;  // transport units of the current NF-e
    bool Livre = true;    // no register tab embedded
    bool DireitoIncluir = false;
    bool DireitoEditar = false;
    bool DireitoExcluir = false;
};

// Open and without a stored key: the only manifest that may change.
bool MDFeEditavel(const TEstadoListaMDFe& Estado);
bool ComandoMDFeHabilitado(TComandoMDFe Comando, const TEstadoListaMDFe& Estado);

// The search text as a manifest number: 0 for an empty text; std::invalid_argument
// "Informe um número de MDF-e válido." for anything but a whole number above 0.
int NumeroBuscaMDFe(const QString& Texto);
// std::invalid_argument "Informe o período de emissão em ordem crescente." for a missing start
// or a start after the end.
void ConferirPeriodoMDFe(const QDate& Inicio, const QDate& Fim);
// The statement's bounds: the start at 00:00 and the day after the end at 00:00 (exclusive).
QDateTime InicioPeriodoMDFe(const QDate& Inicio);
QDateTime FimPeriodoMDFe(const QDate& Fim);

// Whole hours between the protocol and now (absolute, truncated).
qint64 HorasDesdeProtocoloMDFe(const QDateTime& Protocolo, const QDateTime& Agora);
// The deadline question asked when the hours reach 24; empty below.
QString PerguntaPrazoCancelamentoMDFe(const QDateTime& Protocolo, qint64 Horas);

// The kind of documents of an emitter type (0 CT-e, 1 NF-e); none for another value.
std::optional<TTipoDocumentoMDFe> TipoDocumentoEmitenteMDFe(int TipoEmitente);

// The file name of a manifest's authorised XML: the key + "-procMDFe.xml"; empty when the
// stored key has not the access key's shape (44 digits), so no path can come from it.
QString NomeArquivoXMLMDFe(const QString& Chave);

}  // namespace transport
