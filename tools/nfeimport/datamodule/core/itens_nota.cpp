#include "tools/nfeimport/datamodule/core/itens_nota.h"

#include <cmath>
#include <functional>

namespace tools::nfeimport {

namespace {

QString Listar(const QVector<TLinhaVerificacao>& linhas,
               const std::function<bool(const TLinhaVerificacao&)>& ofende) {
    QString r;
    for (const TLinhaVerificacao& l : linhas)
        if (ofende(l))
            r += QStringLiteral("\r\n%1 - %2")
                     .arg(l.Numero, 3, 10, QLatin1Char('0'))
                     .arg(l.DescricaoNota);
    return r.trimmed();
}

double Quatro(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

}  // namespace

void CalcularValoresUnitariosMercadoria(TValoresLinha& v) {
    if (v.QtUnitaria == 0) {
        v.QtUnitaria = 0;
        v.VlUnitarioMaisImpostos = 0;
        return;
    }
    v.QtUnitaria = v.QtCompra * v.QtEmbalagem;
    if (v.QtUnitaria == 0) {
        v.VlUnitario = 0;
        v.VlUnitarioMaisImpostos = 0;
        v.VlCustoTotal = 0;
        return;
    }
    v.VlUnitario = v.VlTotal / v.QtUnitaria;
    const double impostos = v.VlIpi + v.VlIcmsSt + v.VlDifal + v.VlFCP + v.VlFCPST;
    const double porUnidade = impostos > 0 ? impostos / v.QtUnitaria : 0;
    v.VlUnitarioMaisImpostos = v.VlUnitario + porUnidade;
    v.VlCustoTotal = v.VlUnitarioMaisImpostos * v.QtUnitaria;
}

std::optional<TFalhaLinha> ValidarLinhaMercadoria(const TDadosValidacaoLinha& d) {
    if (d.DescricaoCadastro.trimmed().isEmpty())
        return TFalhaLinha{QStringLiteral("DescricaoCadastro"),
                           QStringLiteral("Descrição da mercadoria ou serviço não foi informado.")};
    if (d.CFOP <= 0)
        return TFalhaLinha{QStringLiteral("CFOP"),
                           QStringLiteral("CFOP da operação não informado.")};
    if (d.AliquotaIcms < 0)
        return TFalhaLinha{QStringLiteral("pcAliquotaIcms"),
                           QStringLiteral("Alíquota informada inválida.")};
    if (d.BaseIcms < 0)
        return TFalhaLinha{QStringLiteral("pcBaseIcms"),
                           QStringLiteral("Percentual da base de ICMS informado inválido.")};
    if (d.Unidade.trimmed().isEmpty())
        return TFalhaLinha{QStringLiteral("Unidade"),
                           QStringLiteral("Unidade de compra não informada.")};
    if (d.QtEmbalagem <= 0)
        return TFalhaLinha{QStringLiteral("QtEmbalagem"),
                           QStringLiteral("Quantidade da embalagem não informada.")};
    return std::nullopt;
}

QString ListarProdutosNaoCadastrados(const QVector<TLinhaVerificacao>& linhas) {
    return Listar(linhas, [](const TLinhaVerificacao& l) { return l.IdProduto < 1; });
}

bool QuantidadeGradeConfere(double qtCompra, double qtEmbalagem, double qtGrade) {
    return Quatro(qtCompra * qtEmbalagem) == Quatro(qtGrade);
}

QString ListarProdutosSemGradeSetada(const QVector<TLinhaVerificacao>& linhas) {
    return Listar(linhas, [](const TLinhaVerificacao& l) {
        return l.PossuiGrade && !QuantidadeGradeConfere(l.QtCompra, l.QtEmbalagem, l.QtGrade);
    });
}

QString ListarProdutosSemCSOSN(const QVector<TLinhaVerificacao>& linhas, const QString& regime) {
    if (regime.trimmed() != QStringLiteral("S"))
        return {};
    return Listar(linhas, [](const TLinhaVerificacao& l) { return l.CSOSN.trimmed().isEmpty(); });
}

QString ListarProdotosComCFOPInvalido(const QVector<TLinhaVerificacao>& linhas) {
    return Listar(linhas, [](const TLinhaVerificacao& l) {
        const QString texto = QString::number(l.CFOP);
        const QChar primeiro = texto.isEmpty() ? QChar() : texto.at(0);
        const int digito = primeiro.isDigit() ? primeiro.digitValue() : 0;
        return digito > 4;
    });
}

}  // namespace tools::nfeimport
