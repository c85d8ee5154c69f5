#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/startup/store/dtm_conn.h"

#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace platform::db {
class Connection;
}

namespace products {

// The fiscal benefit code (cBenef) of a product for one ICMS CST; an empty code: none.
struct TBeneficioFiscalProduto {
    QString CST;
    QString Descricao;
    QString Codigo;
};

class IRepositorioBeneficioFiscalProduto {
public:
    virtual ~IRepositorioBeneficioFiscalProduto() = default;
    // One entry per CST of TBCSTB in CST order, with the product's code or empty.
    virtual QVector<TBeneficioFiscalProduto> Carregar(int Produto) = 0;
    // Replaces the product's codes by the non-blank ones of Alterado when the stored list still
    // is Original; rejected, confirmed or undetermined, with the message.
    virtual framework::TConfirmacaoCadastro Gravar(int Produto,
                                                   const QVector<TBeneficioFiscalProduto>& Original,
                                                   const QVector<TBeneficioFiscalProduto>& Alterado,
                                                   QString& Mensagem) = 0;
};

class TRepositorioBeneficioFiscalProdutoFireDAC : public IRepositorioBeneficioFiscalProduto {
public:
    explicit TRepositorioBeneficioFiscalProdutoFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    ~TRepositorioBeneficioFiscalProdutoFireDAC() override;

    QVector<TBeneficioFiscalProduto> Carregar(int Produto) override;
    framework::TConfirmacaoCadastro Gravar(int Produto,
                                           const QVector<TBeneficioFiscalProduto>& Original,
                                           const QVector<TBeneficioFiscalProduto>& Alterado,
                                           QString& Mensagem) override;

    // Runs right before the commit (tests cut the link there).
    std::function<void()> AntesDeConfirmar;

private:
    QVector<TBeneficioFiscalProduto> Ler(int Produto);
    std::unique_ptr<platform::db::Connection> FConexao;
};

// The first code of 11 characters or more rejects the save; otherwise the repository's.
framework::TConfirmacaoCadastro GravarBeneficiosFiscais(
    IRepositorioBeneficioFiscalProduto& Repositorio, int Produto,
    const QVector<TBeneficioFiscalProduto>& Original,
    const QVector<TBeneficioFiscalProduto>& Alterado, QString& Mensagem);

namespace mensagens_beneficio_fiscal {
inline const QString kCodigoLongo =
    QStringLiteral("Informe um código de benefício de até 10 caracteres para o CST %1.");
inline const QString kProdutoIndisponivel = QStringLiteral("O produto não está mais disponível.");
inline const QString kCSTsAlterados =
    QStringLiteral("Os CSTs foram alterados. Reabra a configuração para conferir.");
inline const QString kBeneficiosAlterados = QStringLiteral(
    "Os benefícios foram alterados em outra sessão. Reabra a configuração para conferir.");
inline const QString kInsercaoNaoConfirmada =
    QStringLiteral("A gravação do benefício para o CST %1 não foi confirmada.");
inline const QString kGravacaoIndeterminada = QStringLiteral(
    "A gravação pode ter ocorrido. Feche e reabra a configuração para conferir os benefícios.");
inline const QString kReabra = QStringLiteral("Reabra a configuração para conferir a gravação.");
}  // namespace mensagens_beneficio_fiscal

}  // namespace products
