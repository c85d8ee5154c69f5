#pragma once

#include "platform/base/currency.h"

#include <QByteArray>
#include <QString>

namespace framework {

// Reads of the company row (TBEMPRESA, EMP_IDEMPRESA = 1); each opens its own query.

struct TIdentificacaoEmpresa {
    QString RazaoSocial;
    QString NomeFantasia;
    QString CNPJCPF;
};

// True (and Novo true) exactly when the company row does not exist yet.
bool CadastroEmpresaPendente(bool& Novo);
TIdentificacaoEmpresa LerIdentificacaoEmpresa();
// 0 none, 1 service orders, 2 workshop service orders; 0 without row or value.
int ModoOrdemServicoEmpresa();
// The stored logo is appended to Destino (nothing when null).
void CopiarLogomarcaEmpresa(QByteArray& Destino);
// Destino gets the stored logo or, without one, the logomarca file of the program's folder;
// true when it holds at least one byte.
bool CarregarLogomarcaEmpresa(QByteArray& Destino, const QString& pastaLogo = {});
// The logo bytes as one character per byte, the form in which document printing takes it;
// the logomarca file when the bytes are empty.
QString LogomarcaDoCampo(const QByteArray& bytes, const QString& pastaLogo = {});
QString LogomarcaEmpresa(const QString& pastaLogo = {});

enum class TTipo_DFE { TNFeMargem, TCTeMargem, TMDFeMargem };
struct TDFE_MARGEM {
    platform::base::Currency MARGEM_SUPERIOR;
    platform::base::Currency MARGEM_INFERIOR;
    platform::base::Currency MARGEM_ESQUERDA;
    platform::base::Currency MARGEM_DIREITA;
};

// The print margins of the electronic fiscal documents (DANFE, DACTE, DAMDFE).
class TDFE {
public:
    // All zero without a company row.
    TDFE_MARGEM GetMARGEM(TTipo_DFE ATipo_DFE) const;
};
TDFE& DFE();

}  // namespace framework
