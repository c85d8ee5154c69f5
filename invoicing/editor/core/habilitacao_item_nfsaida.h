#pragma once

#include <QString>

// Which tax fields of the outgoing-note item editor a situation code opens, and which values
// choosing it clears, apart from the screen: ICMS CST, CSOSN, IPI, PIS and COFINS.
namespace invoicing {

struct THabilitacaoCST {
    bool PercentualBase = false, Aliquota = false, BaseValorICMS = false;
    bool ST = false;  // ST base %, ST rate and MVA %
    bool BaseValorST = false, Desoneracao = false;
};

// What choosing the CST does to the line while it is edited.
struct TEfeitoCST {
    bool BaseCem = false;            // base % becomes 100
    bool ZerarICMS = false;          // base %, rate, ICMS base and value become 0
    bool ZerarST = false;            // ST base %, ST rate and MVA % become 0
    bool LimparDesoneracao = false;  // desoneration value 0, reason cleared
};

THabilitacaoCST HabilitacaoCST(const QString& cst);
TEfeitoCST EfeitoCST(const QString& cst);

struct THabilitacaoCSOSN {
    bool Credito = false;  // credit % (cleared with its value when closed)
    bool ICMS = false;     // base %, rate, ICMS base and value
    bool ST = false;       // ST base %, ST rate and MVA %
};
THabilitacaoCSOSN HabilitacaoCSOSN(const QString& csosn, bool mei);

// The four IPI fields open for 00, 49, 50 and 99; 01-04 and 51-55, or no situation, clear the
// base % and rate.
bool HabilitacaoIPI(const QString& situacao);
bool IPILimpaBaseAliquota(const QString& situacao);

// PIS or COFINS: rate, base %, base and value open for 01, 02, 50 and 99; 04 and 06-09 clear
// base % and rate; 02-06 require the revenue nature.
bool HabilitacaoPISCOFINS(const QString& situacao);
bool PISCOFINSLimpaBaseAliquota(const QString& situacao);
bool NaturezaReceitaObrigatoria(const QString& situacao);

}  // namespace invoicing
