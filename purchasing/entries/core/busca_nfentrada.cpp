#include "purchasing/entries/core/busca_nfentrada.h"

namespace purchasing {

qint64 CodigoRapidoBusca(const QString& Texto) {
    bool ok = false;
    const qint64 n = Texto.trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

TFiltroBuscaNFEntrada FiltroBuscaMesAtual(const QDate& Hoje) {
    TFiltroBuscaNFEntrada f;
    f.Inicio = QDate(Hoje.year(), Hoje.month(), 1);
    f.Fim = f.Inicio.addMonths(1).addDays(-1);
    return f;
}

QString ValidarFiltroBuscaNFEntrada(const QDate& Inicio, const QDate& Fim,
                                    const QString& TextoFornecedor, int& Fornecedor) {
    if (!Inicio.isValid() || !Fim.isValid() || Inicio > Fim)
        return QString::fromUtf8("Informe um período válido.");
    Fornecedor = 0;
    const QString texto = TextoFornecedor.trimmed();
    if (texto.isEmpty())
        return {};
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    if (!ok || codigo <= 0)
        return QString::fromUtf8("Informe um código de fornecedor válido.");
    Fornecedor = codigo;
    return {};
}

}  // namespace purchasing
