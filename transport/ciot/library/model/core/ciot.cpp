#include "transport/ciot/library/model/core/ciot.h"

#include "dfe/base/core/dfe_exception.h"

namespace transport::ciot {

void detalhe::IndiceForaDaLista(int index) {
    throw dfe::EFxException(QStringLiteral("Índice fora da lista (%1)").arg(index));
}

void TVeiculoCollectionItem::SetPlaca(const QString& value) {
    QString placa;
    placa.reserve(value.size());
    for (const QChar c : value) {
        if (c != u' ' && c != u'-' && c != u'/' && c != u'\\' && c != u'*' && c != u'_')
            placa.append(c);
    }
    placa_ = placa;
}

}  // namespace transport::ciot
