#pragma once

#include <QDateTime>
#include <QString>

// The rule that enables the commands of the outgoing-note list for the focused note, apart
// from the window, so that every combination of situation, lot, protocol, rights, stored XML
// and NF-e configuration can be checked on its own.
namespace invoicing {

// The focused row of the list (Existe false: no row).
struct TNotaListaNFSaida {
    bool Existe = false;
    QString Situacao;  // NFS_SITUACAO
    QString Lote;      // NFS_NFE_LOTE as text, empty when none
    bool PossuiStatus = false;
    int Status = 0;  // NFS_NFE_STATUS_CODIGO
    QString Protocolo, APrazo;
    bool TemXML = false;
};

struct TDireitosListaNFSaida {
    bool Incluir = false, Editar = false, Excluir = false;
};

struct TAcoesListaNFSaida {
    bool Novo = false, Editar = false, Excluir = false, Clonar = false;
    bool Cancelar = false, ImprimirDuplicatas = false;
    bool Consultar = false, Espelho = false, CarregarXML = false, CopiarChave = false;
    bool Enviar = false, VisualizarDanfe = false, ImprimirDanfe = false, GravarPDF = false;
    bool EnviarEmail = false, GravarXML = false, CartaCorrecao = false;
    QString DicaEditar;
};

// An open note is free when no send awaits its answer and it has no protocol.
bool NotaLivreNFSaida(const TNotaListaNFSaida& nota);

// The commands for the focused note; `nfeConfigurada`: the NF-e commands are shown.
TAcoesListaNFSaida AtualizarAcoesNota(const TNotaListaNFSaida& nota,
                                      const TDireitosListaNFSaida& direitos, bool nfeConfigurada);

// The list's search over the text typed and the filter in force: the text must be empty or a
// note number above 0 ("Informe um número de nota válido."); a number searched without a
// period applied from the filter panel drops the period (a number is found whatever its
// date); with no number, client or start left, "Informe ao menos uma condição de busca.".
// Returns the warning, empty when the search may run, and adjusts the filter.
QString PrepararBuscaNFSaida(const QString& texto, bool periodoAplicado, int cliente, int& numero,
                             QDateTime& inicio, QDateTime& fim);

// The filter panel's "Aplicar": both dates or neither, the start not after the end
// ("Informe um período de emissão válido."), and some condition among the text, the client
// and the start ("Informe ao menos uma condição de busca."). Returns the warning or empty.
QString ValidarFiltrosNFSaida(const QString& texto, int cliente, const QDateTime& inicio,
                              const QDateTime& fim);

// An access key that may name a file: 44 characters, digits except the issuer's CNPJ
// (positions 7 to 20), which may also hold capitals.
bool ChaveAcessoValidaNFSaida(const QString& chave);

// What the web-service status query shows for its answer: 107 informs with the average time,
// 108 and 109 are errors with the observation, any other answer tells the service is
// unavailable, and no answer at all asks to try again.
struct TTextoStatusServicoNFe {
    bool Erro = false;
    QString Texto;
};
TTextoStatusServicoNFe TextoStatusServicoNFe(int cStat, const QString& motivo, const QString& obs,
                                             int tempoMedio);

}  // namespace invoicing
