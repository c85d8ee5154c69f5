#pragma once

#include <QString>

// The screen rules of the outgoing-note editor's header, apart from its widgets: what the
// header's values show, hide, enable and disable, and the destination of the operation.
namespace invoicing {

// The header values the rules read (the draft's columns, trimmed).
struct TCabecalhoTelaNFSaida {
    bool Novo = false;
    QString Situacao;        // NFS_SITUACAO: "A" open
    QString Tipo;            // NFS_TIPO: "E" or "S"
    QString Finalidade;      // NFS_FINALIDADE: N, C, A, D
    QString TipoEmissao;     // NFS_NFE_TIPOEMISSAO: N or S
    QString APrazo;          // NFS_APRAZO
    QString GeraFinanceiro;  // NFS_GERA_FINANCEIRO
    QString UFCliente;       // the client's state
    int Itens = 0;           // the lines present
};

struct TEstadoTelaNFSaida {
    bool Editavel = false;                // situation "A": the note's groups enabled
    bool SerieEditavel = false;           // a new note in situation "A"
    bool PagamentoVisivel = false;        // "Pagamento": type "Saída" with finality "Normal"
    bool ParcelasVisiveis = false;        // "Co&brança", "Cartão", "Cheque": on credit
    bool APrazoHabilitado = false;        // "Pagamento a prazo"
    bool InserirCaixaHabilitado = false;  // "Inserir no Caixa"
    bool ContingenciaHabilitada = false;  // contingency date-time and justification
    bool ExteriorVisivel = false;         // "Decl. Importação" and "Exportação"
    bool NovoItemHabilitado = false;      // the new-line button
    bool RemoverItemHabilitado = false;
    bool EditarItemHabilitado = false;
};

TEstadoTelaNFSaida EstadoTelaNFSaida(const TCabecalhoTelaNFSaida& c);

// "Destino Operação": 0 inside the company's state, 2 for a client of state "EX", else 1; a
// delivery state, or else a pickup state, filled and other than the company's makes it 1.
int DestinoOperacaoNFSaida(const QString& ufEmpresa, const QString& ufCliente,
                           const QString& ufEntrega, const QString& ufRetirada);

// The labels of the contingency fields for the type of emission.
struct TRotulosContingencia {
    QString DataHora, Justificativa;
};
TRotulosContingencia RotulosContingencia(const QString& tipoEmissao);

}  // namespace invoicing
