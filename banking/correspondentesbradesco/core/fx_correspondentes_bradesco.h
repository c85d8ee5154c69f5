#pragma once

#include "banking/bradesco/core/fx_banco_bradesco.h"

namespace banking {

// Institutions whose titles Bradesco collects, on Bradesco's CNAB 400 layout. Athena,
// Multiplica and Petra write under 237 with a header of their own name and the detail without
// the beneficiary's identification (21-37 zeros), and no message or drawer records; QI SCD
// (329) and UY3 (457) write Bradesco's records under their own number and name.
class TFxBancoBradescoCorrespondente : public TFxBancoBradesco {
public:
    TFxBancoBradescoCorrespondente(TFxBanco* AOwner, QString nomeBanco);

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;

private:
    QString fNomeBanco;  // header 80-94
};

class TFxBancoAthenaBradesco : public TFxBancoBradescoCorrespondente {
public:
    explicit TFxBancoAthenaBradesco(TFxBanco* AOwner)
        : TFxBancoBradescoCorrespondente(AOwner, QStringLiteral("ATHENABANCO")) {}
};

class TFxBancoMultiplicaBradesco : public TFxBancoBradescoCorrespondente {
public:
    explicit TFxBancoMultiplicaBradesco(TFxBanco* AOwner)
        : TFxBancoBradescoCorrespondente(AOwner, QStringLiteral("MULTIPLICABANCO")) {}
};

class TFxBancoPetraBradesco : public TFxBancoBradescoCorrespondente {
public:
    explicit TFxBancoPetraBradesco(TFxBanco* AOwner)
        : TFxBancoBradescoCorrespondente(AOwner, QStringLiteral("PETRABANCO")) {}
};

// QI SCD (329): Bradesco's records under its number; Bradesco's names in the reason texts
// become "QI Tech".
class TFxBancoQITechSCD : public TFxBancoBradesco {
public:
    explicit TFxBancoQITechSCD(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    using TFxBancoBradesco::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
};

// UY3 (457): Bradesco's records under its number.
class TFxBancoUY3 : public TFxBancoBradesco {
public:
    explicit TFxBancoUY3(TFxBanco* AOwner);
};

// Puts the five layouts in place for cobBancoAthenaBradesco, cobBancoMultiplicaBradesco,
// cobBancoPetraBradesco, cobBancoQITechSCD and cobBancoUY3; the programs call it once at
// start-up.
void RegistrarLayoutsCorrespondentesBradesco();

}  // namespace banking
