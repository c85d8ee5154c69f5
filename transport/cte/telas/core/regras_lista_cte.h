#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rules of the CT-e list window apart from the window: which commands a row allows, the
// selection each command accepts, the number and period searches, the display texts, the
// cancellation deadline and the branches of the situation query.
namespace transport {

// The current row as the commands see it (Existe false: no row).
struct TLinhaListaCTe {
    bool Existe = false;
    QString Situacao;  // ID_STATUS: "A" open, "E" authorised, "C" cancelled, "D" denied
    QString Chave;     // AUT_CHAVE
    // An open CT-e without a stored key: the only one that is edited, deleted or sent.
    bool AbertoSemChave() const;
};

// The enabled state of each command of the list (before the user's rights).
struct TAcoesListaCTe {
    bool Novo = true;
    bool Editar = false;
    bool Excluir = false;
    bool Clonar = false;
    bool Enviar = false;
    bool Cancelar = false;
    bool CartaCorrecao = false;
    bool Visualizar = false;
    bool Imprimir = false;
    bool GerarPDF = false;
    bool GerarXML = false;
    bool Email = false;
    bool Status = true;
    bool Consultar = false;
    bool CarregarXML = false;
    bool Inutilizar = true;
    bool Relatorios = true;
};
TAcoesListaCTe AcoesListaCTe(const TLinhaListaCTe& Linha, int Registros);

// The list's own commands, in the order their buttons are made.
enum class TComandoCTe {
    Clonar,
    Enviar,
    Cancelar,
    CartaCorrecao,
    Visualizar,
    Imprimir,
    GerarPDF,
    GerarXML,
    Email,
    Status,
    Consultar,
    CarregarXML,
    Inutilizar,
    Relatorios
};
// A command's button: its object name, caption and hint ("tooltip|status tip"), and the flag of
// TAcoesListaCTe that enables it.
struct TBotaoComandoCTe {
    TComandoCTe Comando;
    const char* Nome;
    const char* Texto;
    const char* Dica;
    bool TAcoesListaCTe::*Habilitado;
};
const TBotaoComandoCTe& BotaoComandoCTe(TComandoCTe Comando);

// The commands whose selection is checked.
enum class TSelecaoCTe {
    Enviar,
    Cancelar,
    CartaCorrecao,
    Imprimir,
    Clonar,
    Editar,
    Excluir,
    Email,
    Arquivos
};
// The refusal of the selection (empty when accepted): Selecionados rows selected in the grid,
// TemLinha a current row, Usuario the user's name.
QString RecusaSelecaoCTe(TSelecaoCTe Comando, int Selecionados, bool TemLinha,
                         const QString& Usuario);

// The number searched: the text, or the first direct-filter value when the text is empty; 0
// for none (the period); std::invalid_argument "Informe um número de CT-e válido." otherwise.
int NumeroBuscaCTe(const QString& Texto, const QStringList& Valores);
// Checks the period (std::invalid_argument "Informe o período de emissão em ordem crescente."
// without dates or with the start after the end) and tells whether it differs from the one in
// force.
bool PeriodoCTeAlterado(const QDate& InicioAtual, const QDate& FimAtual, const QDate& Inicio,
                        const QDate& Fim);
// The default period: the 30 days that end on Hoje.
QDate InicioPeriodoPadraoCTe(const QDate& Hoje);

// "CT-e Normal" ... by the first character of ID_FINALIDADE_EMISSAO (a non-digit counts as 0);
// an unknown value gives an empty text.
QString TextoFinalidadeCTe(const QVariant& Valor);

// Whole hours from the authorisation to now; the deadline question is asked above 23.
qint64 HorasDesdeAutorizacaoCTe(const QDateTime& Autorizacao, const QDateTime& Agora);
bool PrazoCancelamentoCTeExcedido(qint64 Horas);
QString MensagemPrazoCancelamentoCTe(const QDateTime& Autorizacao, qint64 Horas);

// What the situation query does with the authority's code.
enum class TRamoConsultaCTe { Autorizada, Cancelada, Denegada, NaoLocalizada, Outro };
TRamoConsultaCTe RamoConsultaCTe(int Codigo);
// The status text recorded for a denial code (110, 301, 302).
QString TextoDenegacaoCTe(int Codigo);

// The row behind an answer 217 ("not found").
struct TNaoLocalizadoCTe {
    QString Situacao;
    QString Chave;
    QString Protocolo;
    bool XMLAssinado = false;
    int Eventos = 0;       // events the query returned
    int CodigoRecusa = 0;  // AUT_STCODIGO: the refusal recorded at sending
};
// The re-send is offered only for an open row with a key, no protocol, a signed XML and no
// event; otherwise the warning is shown.
bool ReenvioOferecidoCTe(const TNaoLocalizadoCTe& Linha);
// Declined re-send: the discard of the key is offered only after a recorded refusal.
bool DescarteOferecidoCTe(const TNaoLocalizadoCTe& Linha);

// The answer of the service-status request as the list shows it (each text trimmed).
struct TTextoStatusServicoCTe {
    bool Erro = false;
    QString Texto;
};
TTextoStatusServicoCTe TextoStatusServicoCTe(int Codigo, const QString& Motivo,
                                             const QString& Observacao, int TempoMedio);

// The message texts of the list.
namespace textos_lista_cte {
inline const QString kTitulo = QStringLiteral("CT-e");
QString NaoLocalizadoAviso();
QString PerguntaReenvio(const QString& Chave);
QString PerguntaDescarte(const QString& Chave);
QString ChaveDescartada();
QString Inutilizacao();
}  // namespace textos_lista_cte

}  // namespace transport
