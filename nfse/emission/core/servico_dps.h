#pragma once
// The service group and the federal taxes of a DPS written into the NFS-e component's document:
// the services, their place, the ISSQN taxation, the values, the base adjustments, the event,
// the foreign trade, the real-estate lease, the condominium and the leased movable goods, from
// the record the preparation builds of the stored RPS. The groups of technical note 009 v1.02
// open only with UsarAjusteBaseISSQN; without it their data are refused or left out.

#include <QString>
#include <cstdint>
#include <vector>

#include "nfse/rps/core/rascunho_rps.h"

namespace nfse::library {
class TNFSe;
}

namespace nfse {

struct TItemServicoDPSNFSe {
    QString Codigo;
    QString Descricao;
    Currency Valor;
    TBemMovelLocadoNFSe BemLocado;
};

struct TDadosComercioExteriorDPS {
    QString ModoPrestacao;
    QString Vinculo;
    int Moeda = 0;
    QString NumeroFatura;
    Currency ValorFatura;
    QString FomentoPrestador;
    QString FomentoTomador;
    QString MovimentoTemporario;
    QString DUIMP;
    QString DUE;
    int MDIC = 0;
    QString ContratoCambio;
    Currency AjusteBaseIBSCBS;
};

struct TDadosServicoDPSNFSe {
    QString ItemListaServico;  // the national tax code of the service
    QString CodigoNBS;
    QString CodigoTributacaoMunicipio;
    int CodigoPais = 0;
    QString CodigoMunicipio;
    int MunicipioIncidencia = 0;
    QString MunicipioPrestacao;
    bool ExportacaoServicos = false;
    bool MEI = false;
    bool ISSRetido = false;
    Currency AliquotaISS, AliquotaISSRetido;
    Currency ValorISS, BaseCalculo, ValorISSRetido;
    Currency ValorIR, ValorCSLL, ValorINSS;
    Currency DescontoCondicionado, DescontoIncondicionado;
    Currency Deducoes;  // the base adjustment by value
    Currency PercentualAjusteBaseISSQN;
    bool UsarAjusteBaseISSQN = false;  // the groups of technical note 009 v1.02 allowed
    Currency OutrasRetencoes, ValorLiquido;
    QString InformacoesComplementares;
    TDadosEventoNFSe Evento;
    std::vector<TDocumentoAjusteNFSe> DocumentosAjuste;
    TOperacaoImobiliariaNFSe OperacaoImobiliaria;
    TDadosComercioExteriorDPS ComercioExterior;
    TDadosCondominioDPS Condominio;
    std::vector<TItemServicoDPSNFSe> Itens;
};

// The RPS's own PIS/COFINS (not the retentions).
struct TDadosFederaisNFSe {
    QString CST;
    Currency Base, AliqPis, AliqCofins, Pis, Cofins;
};

// Fills the document's service group and the related IBS/CBS groups. A missing document raises
// EArgumentNilException "A NFS-e Fx nao foi informada."; every check raises with its message
// (ERecusa, or the message of the rule it calls); the document is then half filled.
void PreencherServicoDPS(const TDadosServicoDPSNFSe& ADados, library::TNFSe* ANFSe);

// The federal group: the PIS/COFINS CST checked with the retentions, the own PIS and COFINS,
// the withheld IRRF and CSLL (the latter the sum of the PIS, COFINS and CSLL retentions).
void PreencherTributacaoFederal(library::TNFSe* ANFSe, const TDadosFederaisNFSe& AFederais,
                                Currency APisRetido, Currency ACofinsRetida, Currency ACsllRetida,
                                Currency AIrRetido);

}  // namespace nfse
