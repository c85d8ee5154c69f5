#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace finance {

// A payment batch as the editor holds it: its code (0 before the first save) and the codes of
// the payable titles it groups.
struct TDadosBordero {
    int Codigo = 0;
    QVector<std::int64_t> Titulos;
};

// A batch operation was sent but its commit's outcome is unknown.
class EGravacaoBorderoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgBorderoIndeterminado =
    QStringLiteral("Confirme o resultado na lista antes de repetir. ");
inline const QString kMsgSemPermissaoBordero =
    QString::fromUtf8("Sem permissão para gravar o borderô.");
inline const QString kMsgRascunhoOutroBordero =
    QString::fromUtf8("O rascunho pertence a outro borderô.");
inline const QString kMsgSelecaoBorderoInvalida =
    QString::fromUtf8("A seleção contém título inválido ou repetido.");
inline const QString kMsgBorderoAlterado =
    QString::fromUtf8("O borderô foi alterado. Atualize a lista antes de continuar.");
inline const QString kMsgItensBorderoAlterados =
    QString::fromUtf8("Os títulos do borderô foram alterados. Reabra o cadastro.");
inline const QString kMsgEmpresaBordero = QString::fromUtf8("Empresa do borderô não encontrada.");
inline const QString kMsgTituloBorderoNaoAberto =
    QString::fromUtf8("O título %1 não está mais aberto.");
inline const QString kMsgTituloOutroBordero =
    QString::fromUtf8("O título %1 já pertence a outro borderô.");
inline const QString kMsgVincularTituloBordero =
    QString::fromUtf8("Não foi possível vincular o título %1.");

class IRepositorioBordero {
public:
    virtual ~IRepositorioBordero() = default;
    // Writes the change from the starting version to the current one; the batch's code.
    virtual int Gravar(const TDadosBordero& Inicial, const TDadosBordero& Atual, int Usuario) = 0;
};

// The codes in ascending order.
QVector<std::int64_t> OrdenarCodigos(QVector<std::int64_t> Codigos);

// Checks the save (the right and the user: EInvalidOpException "Sem permissão para gravar o
// borderô."; the draft of another batch: EInvalidOpException "O rascunho pertence a outro
// borderô."; a title code not above 0 or repeated: EArgumentException "A seleção contém título
// inválido ou repetido.") and hands it to the repository; the batch's code.
int SolicitarGravacaoBordero(IRepositorioBordero& Repositorio, const TDadosBordero& Inicial,
                             const TDadosBordero& Atual, bool PodeGravar, int Usuario);

}  // namespace finance
