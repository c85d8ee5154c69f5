#pragma once

#include <QString>

// The status rules of an outgoing NF-e that the emission flow, its database routines and the
// note list share: what a consultation's status asks to do, the recipient's missing address
// item, the denial texts and the closing rules (stock, cash, environment).
namespace invoicing {

// The recipient's fiscal address as the send's pre-condition check reads it.
struct TEnderecoFiscalDestinatarioNFSaida {
    QString RazaoSocial, Documento, Logradouro, Numero, Bairro, CidadeIBGE, CEP, UF;
};

// What a consultation's answer asks the flow to do.
enum TAcaoRetornoConsultaNFSaida {
    arcNada = 0,
    arcAutorizacao = 1,
    arcCancelamento = 2,
    arcDenegacao = 3,
    arcLotePendente = 4,
};

int AcaoRetornoConsultaNFSaida(int status, const QString& situacao, const QString& chave,
                               bool jaTinhaProtocolo, bool permitirReenvio);

// 100 and 150: authorised use.
bool StatusAutorizacaoNFe(int status);
// 110, 301, 302, 303: denied use.
bool StatusDenegacaoNFe(int status);
// A cancellation event registered: 135, and 155 (registered after the deadline), which the
// authority also records as a cancellation.
bool StatusCancelamentoRegistrado(int status);

// The caption of the first empty item of the address, empty when none is missing or the
// recipient is abroad ("EX").
QString CampoFaltanteDestinatario(const TEnderecoFiscalDestinatarioNFSaida& endereco);

// The denial's text by its status; any other status keeps the motive.
QString DescricaoDenegacao(int status, const QString& motivo);

// A note moves stock at closing only in production (or without NF-e settings) and only when it
// does not come from a sale (the sale moved it).
bool FechamentoMovimentaEstoque(bool possuiConfiguracao, const QString& ambiente, bool venda);
bool FechamentoGeraFinanceiro(bool lancarCaixa, const QString& geraFinanceiro);
bool AmbienteProducaoNFe(bool possuiConfiguracao, const QString& ambiente);
// 0 no movement, 1 entry, 2 exit, 3 reversal.
int TipoMovimentoItemFechamento(bool estorno, bool notaMovimenta, bool cfopMovimenta,
                                const QString& tipoCFOP);
// The stock movement type of a kind: 1 entry, 2 exit, 5 reversal; raises
// framework::EArgumentException for any other kind.
int TipoMovimentoEstoqueFechamento(int tipo);
// The stock movement that undoes an item's closing at a cancellation: an item whose CFOP is an
// entry went in at closing and goes out again (2); an exit comes back by reversal (5).
int TipoMovimentoEstoqueCancelamento(const QString& tipoCFOP);
QString HistoricoFechamentoNFSaida(int numero, int serie);
QString HistoricoCancelamentoNFSaida(int numero, int serie);
// "0000000123/001": the document of a note's receivables.
QString DocumentoFinanceiroNFSaida(int numero, int serie);

}  // namespace invoicing
