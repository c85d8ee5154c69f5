#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QString>

namespace tax {

using platform::base::Currency;

// The ad-rem amounts of one ANP fuel code under one monophasic rule.
struct TAliquotaRTC {
    bool Presente = false;  // a row exists
    int CodigoANP = 0;
    QString Unidade;  // taxable unit, up to 6, upper case
    bool IBSInformado = false;
    bool CBSInformado = false;
    Currency IBS;  // per taxable unit, meaningful only when informed
    Currency CBS;
};

// Presence, code, unit, informed flags, and the amounts where informed.
bool AliquotasRTCIguais(const TAliquotaRTC& A, const TAliquotaRTC& B);

namespace mensagens_anp_rtc {
inline const QString kConfira =
    QString::fromUtf8("Confira o código ANP, a unidade e as alíquotas da regra monofásica.");
inline const QString kRegraAlterada =
    QString::fromUtf8("A regra monofásica foi alterada ou removida. Atualize a lista.");
inline const QString kAliquotasMudaram =
    QString::fromUtf8("As alíquotas mudaram em outra sessão. Carregue o código novamente.");
inline const QString kDivergem =
    QString::fromUtf8("As alíquotas gravadas divergem dos dados informados.");
inline const QString kIndeterminado = QString::fromUtf8(
    "A gravação pode ter ocorrido. Carregue o código ANP para conferir antes de repetir.");
}  // namespace mensagens_anp_rtc

// Loads and writes the rates of one ANP code of a rule (its classification and start).
class IRepositorioAliquotaANP {
public:
    virtual ~IRepositorioAliquotaANP() = default;
    virtual TAliquotaRTC Carregar(const QString& Classe, const QDate& Inicio, int CodigoANP) = 0;
    // 0 not written (Mensagem says why), 1 written and committed, 2 outcome undetermined.
    virtual int Gravar(const QString& Classe, const QDate& Inicio, const TAliquotaRTC& Original,
                       const TAliquotaRTC& Dados, QString& Mensagem) = 0;
};

// The unit trimmed and upper case; refuses (0, "Confira ...") an empty classification, no start,
// an ANP code below 1 or other than the loaded one, an empty unit or one above 6 characters, or
// a negative informed amount; otherwise the rates, present, go to the repository.
int GravarAliquotaANP(IRepositorioAliquotaANP& Repositorio, const QString& Classe,
                      const TAliquotaRTC& Original, TAliquotaRTC Dados, const QDate& Inicio,
                      QString& Mensagem);

}  // namespace tax
