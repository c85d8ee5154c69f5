#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "purchasing/entries/core/gravacao_nfentrada.h"

namespace purchasing {

// The values of one goods item that its editor computes.
struct TValoresItemNFEntrada {
    platform::base::Currency QuantDigitada, QuantEmbalagem, Quantidade;
    platform::base::Currency ValorTotal, Desconto, ValorUnitario;
    platform::base::Currency ValorIPI, ValorICMSST, UnitarioMaisImpostos;
    platform::base::Currency AliquotaPIS, BasePIS, ValorPIS;
    platform::base::Currency AliquotaCOFINS, BaseCOFINS, ValorCOFINS;
};

// Typed quantity ≤ 0: base quantity 0 and nothing else. Otherwise net = ABNT(total −
// discount, 2), base quantity = per package × typed, unit = ABNT(net / quantity, 4), the
// PIS and COFINS bases = net where their rate is above 0, and the unit value with taxes.
void CalcularValoresItemNFEntrada(TValoresItemNFEntrada& Item);
// Unit + (IPI + ST) / (per package × typed) when typed > 0, else IPI + ST + unit; four
// decimals, half to even.
void CalcularUnitarioMaisImpostos(TValoresItemNFEntrada& Item);
// rate / 100 × base to the cent (half away from zero); 0 for a result not above 0.
platform::base::Currency ValorPisCofins(platform::base::Currency Aliquota,
                                        platform::base::Currency Base);
// A base above the item total is refused (PIS or COFINS named); empty when valid.
QString ValidarBasePisCofins(bool Cofins, platform::base::Currency Base,
                             platform::base::Currency ValorTotal);
// CSTs 2 to 6 ask for the nature of revenue.
bool CstExigeNaturezaReceita(const QString& Cst);
QString RotuloNaturezaReceita(const QString& Cst);

// The CEST of an item: empty or exactly 7 digits; otherwise the refusal.
QString ValidarCESTNFEntrada(const QString& Texto);
// The format check of an NCM (8 digits); the registration check is the store's.
QString ValidarFormatoNCMNFEntrada(const QString& Texto);
// The firearm tab belongs to items whose NCM digits start with "93".
bool ItemDeArma(const QString& Ncm);

// The confirm checks of an item, in order; empty when it may be posted.
struct TConferenciaItemNFEntrada {
    platform::base::Currency ValorTotal, QuantDigitada, QuantEmbalagem;
    bool PossuiGrade = false;
    QVector<platform::base::Currency> QuantidadesGrade;
    QString CstB, CstPIS, CstCOFINS, Csosn;
    platform::base::Currency BaseICMS;  // percent
    QString TipoEmitente;               // "P" own issue, "T" supplier
    int Cfop = 0;
    QString RegimeEmpresa;  // "S", "M": Simples Nacional
};
// Value and grade (steps before the question about a reduced base).
QString ConferirValorEGradeItem(const TConferenciaItemNFEntrada& Item);
// CST B 20 or 70 with a base of 100% or more asks whether to go on.
bool PerguntarBaseReduzida(const TConferenciaItemNFEntrada& Item);
// CSTs, CFOP for an entry and the use-or-consumption CFOPs.
QString ValidarItemNFEntrada(const TConferenciaItemNFEntrada& Item);

// One item and the header as the note totals read them.
struct TItemTotaisNFEntrada {
    platform::base::Currency ValorTotal, Desconto, AliquotaICMS, PercentualBase, ValorIPI;
    platform::base::Currency ValorFCPST, BaseICMSST, ValorICMSST;
};
struct TCabecalhoTotaisNFEntrada {
    platform::base::Currency Frete, Seguro, Despesas;
    bool FreteNaBase = true, SeguroNaBase = true, DespesasNaBase = true, IPINaBase = true;
};
struct TTotaisNFEntrada {
    platform::base::Currency Produtos, Desconto, NotaFiscal, BaseICMS, ICMS, IPI, BaseICMSST,
        ICMSST, FCPST;
    QVector<platform::base::Currency> BasesItens, ICMSItens;
};
// The totals of a note: the discount ratio from D (the sum of the item discounts), the shares
// of freight, insurance and expenses over L = P − D by the header's flags, the item IPI by the
// header's IPI flag, only items with an ICMS rate above 0; a zero divisor gives no share.
TTotaisNFEntrada CalcularTotaisNFEntrada(const TCabecalhoTotaisNFEntrada& Cabecalho,
                                         const QVector<TItemTotaisNFEntrada>& Itens,
                                         platform::base::Currency TotalServicos);

// The duplicate generator: refusals in the user's name, then n parcels of the total rounded to
// the cent, the last taking the rest, due every `Intervalo` days from today (or today for a
// first parcel in cash), a Sunday moved to Monday; numbered "NF%9.9d/%2.2d".
QVector<TDuplicataNFEntrada> GerarDuplicatasNFEntrada(const QString& Usuario,
                                                      platform::base::Currency TotalNota,
                                                      int Parcelas, int Intervalo,
                                                      bool PrimeiraAVista, const QDate& Hoje,
                                                      int Nota);

// Header checks of the editor.
QString ValidarChaveAcessoDigitada(const QString& Chave);
QString ValidarProtocoloDigitado(const QString& Protocolo);
// The controls a document model enables (header rules).
struct TCamposModeloNFEntrada {
    bool Fornecedor, Entrada, NumeroFinal, ModalidadeFrete, Conhecimento, Subserie, Desconto, Frete,
        SeguroDespesas;
};
TCamposModeloNFEntrada CamposHabilitadosModelo(int Modelo, bool Cancelado, bool PossuiItens);
// Models whose items need no supplier first (2, 4, 13, 14, 15, 16).
bool ModeloDispensaFornecedorNosItens(int Modelo);

// The pre-save questions and refusals about duplicates.
QString ValidarDuplicatasAPrazo(const QString& Usuario, int QuantidadeDuplicatas);
// Empty when both totals agree to the cent; otherwise the question to ask.
QString PerguntaDivergenciaDuplicatas(const QString& Usuario, platform::base::Currency TotalNota,
                                      platform::base::Currency TotalDuplicatas);

}  // namespace purchasing
