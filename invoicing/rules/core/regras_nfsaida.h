#pragma once

#include <QString>
#include <vector>

// The identity of an outgoing note, its lot state and the CFOP, cash and micro-entrepreneur
// (MEI) rules the editor, the filler and the note services share.
namespace invoicing {

// An outgoing note: its series and its number within the series.
struct TIdentidadeNFSaida {
    int Serie = 0;
    int Numero = 0;
    static TIdentidadeNFSaida Criar(int serie, int numero) { return {serie, numero}; }
    bool operator==(const TIdentidadeNFSaida&) const = default;
};

// A final rejection of the tax authority (204 and 539 are not).
bool StatusRejeicaoSefaz(int status);
// A lot whose answer is not known yet: a lot without recorded status, or with a status that is
// not a rejection. No lot: false.
bool LoteAguardaConferencia(const QString& lote, int status, bool possuiStatus);

// Billing for future delivery (5922, 6922) and its remittance (5116, 5117, 6116, 6117).
bool CFOPSimplesFaturamento(int cfop);
bool CFOPRemessaEntregaFutura(int cfop);
// The closing moves stock for a CFOP that moves stock unless it only bills.
bool CFOPMovimentaEstoqueFechamento(int cfop, bool movimentaEstoque);
// "C" for a note's cash entry, "D" for an entry return's; a reversal inverts them.
QString TipoLancamentoCaixaNFSaida(const QString& tipo, const QString& finalidade, bool estorno);
// The return of a consumer's NFC-e in Minas Gerais.
bool DevolucaoConsumidorMG(const QString& uf, const QString& tipo, const QString& finalidade,
                           int modeloReferencia);

struct TClassificacaoCFOPsEntregaFutura {
    bool SimplesFaturamento = false;
    bool Remessa = false;
    bool Outros = false;
};
TClassificacaoCFOPsEntregaFutura ClassificarCFOPsEntregaFutura(const std::vector<int>& cfops);
// The first rule of future delivery the note breaks, empty when none.
QString ValidarEntregaFutura(const QString& tipo, const QString& finalidade,
                             const std::vector<int>& cfops, bool geraCobranca,
                             int quantidadeReferencias);

// The CSOSN a micro-entrepreneur may use (102, 300, 400, 900) and the CFOPs each allows.
bool CSOSNPermitidoMEI(int csosn);
bool CFOPPermitidoMEI(int csosn, int cfop);

}  // namespace invoicing
