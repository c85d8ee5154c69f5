// The Bradesco correspondents: Athena, Multiplica, Petra, QI SCD and UY3.
#include "banking/correspondentesbradesco/core/fx_correspondentes_bradesco.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/cnab/core/campos_cnab.h"
#include "platform/fxutil/texto.h"

namespace banking {

// Number, digit and field widths stay as TFxBancoBradesco sets them; the name is kept apart in
// fNomeBanco and used in the header alone.
TFxBancoBradescoCorrespondente::TFxBancoBradescoCorrespondente(TFxBanco* AOwner, QString nomeBanco)
    : TFxBancoBradesco(AOwner), fNomeBanco(std::move(nomeBanco)) {}

void TFxBancoBradescoCorrespondente::GerarRegistroHeader400(int numeroRemessa,
                                                            QStringList& remessa) {
    // The counters start again with each header, so a second file from the same object does not
    // continue the numbering of the first.
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Each entry gives first column, width, kind and value, and starts where the one before it
    // ends: 80 + 15 = 95, 95 + 6 = 101, up to 395 + 6 = 401. A change of one width must move the
    // columns after it. The movement parameter is filled with blanks on the left up to three
    // characters.
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 20, Num, platform::fxutil::SomenteNumeros(c.CodigoCedente),
                            "código do beneficiário"},
                           {47, 30, Alfa, c.Nome, "nome do beneficiário"},
                           {77, 3, Fixo, "237", "banco"},
                           {80, 15, Alfa, fNomeBanco, "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 7, Brancos},
                           {108, 3, Fixo, fpCodParametroMovimento.rightJustified(3, QChar(' ')),
                            "parâmetro de movimento"},
                           {111, 7, Num, numeroRemessa, "número da remessa"},
                           {118, 277, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

// Bradesco's detail without the beneficiary's identification; no message or drawer records.
void TFxBancoBradescoCorrespondente::GerarRegistroTransacao400(TFxTitulo& titulo,
                                                               QStringList& remessa) {
    QString detalhe = MontarRegistroTransacao400(titulo, remessa);
    // Index 20 counts from zero and is column 21. Seventeen characters replace seventeen, so the
    // columns from 38 on stay in place; the edit comes before the append because the list receives
    // the finished text.
    detalhe.replace(20, 17, QString(17, QChar('0')));
    remessa.append(detalhe);
}

// Unlike the three correspondents above, this class inherits Bradesco's header and detail, so the
// values set here are what tells its files apart.
TFxBancoQITechSCD::TFxBancoQITechSCD(TFxBanco* AOwner) : TFxBancoBradesco(AOwner) {
    fpNome = QStringLiteral("QI SCD");
    fpNumero = 329;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = QStringLiteral("MX");
}

QString TFxBancoQITechSCD::GetLocalPagamento() {
    return QStringLiteral("Pagável preferencialmente na QI SCD");
}

QString TFxBancoQITechSCD::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                        const QString& codMotivo) {
    QString texto = TFxBancoBradesco::CodMotivoRejeicaoToDescricao(tipo, codMotivo);
    // The longer name goes first: were "Bradesco" replaced before it, "Bradesco Expresso" would
    // end as "QI Tech Expresso".
    texto.replace(QStringLiteral("Bradesco Expresso"), QStringLiteral("QI Tech"),
                  Qt::CaseInsensitive);
    texto.replace(QStringLiteral("Bradesco"), QStringLiteral("QI Tech"), Qt::CaseInsensitive);
    return texto;
}

// Whatever is not set here, such as the branch and account widths, keeps the value given by the
// Bradesco constructor.
TFxBancoUY3::TFxBancoUY3(TFxBanco* AOwner) : TFxBancoBradesco(AOwner) {
    fpNome = QStringLiteral("UY3");
    fpNumero = 457;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 11;
}

void RegistrarLayoutsCorrespondentesBradesco() {
    // What is registered is a factory, so a layout object is built only when it is called, with
    // the owner it is given.
    RegistrarLayout(cobBancoAthenaBradesco,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoAthenaBradesco>(dono); });
    RegistrarLayout(cobBancoMultiplicaBradesco, [](TFxBanco* dono) {
        return std::make_unique<TFxBancoMultiplicaBradesco>(dono);
    });
    RegistrarLayout(cobBancoPetraBradesco,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoPetraBradesco>(dono); });
    RegistrarLayout(cobBancoQITechSCD,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoQITechSCD>(dono); });
    RegistrarLayout(cobBancoUY3,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoUY3>(dono); });
}

}  // namespace banking
