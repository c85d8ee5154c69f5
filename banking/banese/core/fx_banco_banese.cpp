// Banese layout: identity, nosso número and its digit, the ASBACE key, barcode, printed fields,
// the CNAB 400 remittance and return. The CNAB 240 records are in fx_banco_banese_cnab240.cpp.
#include "banking/banese/core/fx_banco_banese.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/asbace.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The account passes through a number before it is padded, so stored leading zeros do not count
// against the width: both 12345 and 0000012345 give 00012345.
QString ContaOitoDigitos(const QString& conta) {
    return CampoNumerico(QString::number(CodigoNumerico(conta, 0)), 8, "conta");
}

}  // namespace

TFxBancoBanese::TFxBancoBanese(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    DefinirIdentidade(47, 7, "Banese");
    DefinirTamanhos(9, 2, 9, 2);
}

void RegistrarLayoutBanese() {
    RegistrarLayoutDe<TFxBancoBanese>(cobBanese);
}

// Both header generators call this first, so counts and total of an earlier file cannot reach the
// trailers of the next one.
void TFxBancoBanese::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    fRegistros = 0;
    fTitulos = 0;
    fValorTotal = Currency();
}

// Empty on purpose of the override: no error is raised here for a missing agency digit, and the
// CNAB 240 records pass that digit through DigitoOuZero.
void TFxBancoBanese::EhObrigatorioAgenciaDV() {}

// Raises nothing either, but the barcode still needs the account digit: without it the ASBACE key
// has 22 characters instead of 23 and is refused.
void TFxBancoBanese::EhObrigatorioContaDV() {}

// Padding to 9 digits first makes the test on the leading digit enough: 123 becomes 000000123 and
// returns 00000123, 012345678 returns 12345678, and 123456789 is refused instead of losing its
// first digit.
QString TFxBancoBanese::OitoDigitos(const TFxTitulo& titulo) const {
    const QString numero = CampoNumerico(SomenteNumeros(titulo.NossoNumero()), 9, "nosso número");
    if (numero.at(0) != QChar('0')) {
        throw EFxBoleto(QStringLiteral("O campo nosso número aceita até 8 dígitos: %1")
                            .arg(titulo.NossoNumero()));
    }
    return numero.mid(1);
}

// The digit covers the agency in 3 digits followed by the 8 of the number: agency 14 and number
// 123 are computed over 01400000123. Remainders 0 and 1 would give 11 and 10, which do not fit in
// one digit, so both become 0; a remainder of 4 gives 7.
QString TFxBancoBanese::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // fpModulo lives as long as the layout, so its standard settings are put back before each
    // calculation.
    fpModulo.CalculoPadrao();
    fpModulo.Docto =
        CampoNumerico(SomenteNumeros(Cedente().Agencia()), 3, "agência") + OitoDigitos(titulo);
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    return r <= 1 ? QStringLiteral("0") : QString::number(11 - r);
}

// Nine digits, the 8 of the number and the check digit. The ASBACE key and the CNAB 400 detail
// both rely on that width.
QString TFxBancoBanese::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return OitoDigitos(titulo) + CalcularDigitoVerificador(titulo);
}

QString TFxBancoBanese::CalcularCampoASBACE(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // The agency is trimmed but not padded, so its length is what the size check below really
    // tests. Agency 14, account 12345 with digit 6 and number 123 give 14, 00012345, 6, 00000123
    // with its check digit, and 047: 2 + 8 + 1 + 9 + 3 = 23.
    const QString campo = c.Agencia().trimmed() + ContaOitoDigitos(c.Conta()) +
                          c.ContaDigito.trimmed() + MontarCampoNossoNumero(titulo) +
                          QStringLiteral("047");
    // Agency of 2 digits, account of 8 and its digit, number of 9: the check digits cover 23.
    if (campo.size() != 23 || !SoDigitos(campo)) {
        throw EFxBoleto(QStringLiteral("O campo chave ASBACE precisa de 23 dígitos (agência de 2, "
                                       "conta de 8 e dígito de 1): %1")
                            .arg(campo));
    }
    // The two digits bring the key to 25, the length the barcode's free field must have.
    return campo + DigitosAsbace(campo);
}

// The 25 digits come out as six groups of four and a last group of one. Before a barcode has been
// built the key is empty and only the six separating spaces are returned.
QString TFxBancoBanese::ASBACE() const {
    QString texto;
    for (int i = 0; i < 7; ++i) {
        if (i > 0) {
            texto += QChar(' ');
        }
        texto += fASBACE.mid(4 * i, 4);
    }
    return texto;
}

// Besides returning the barcode, this stores the key that ASBACE() shows, so ASBACE() refers to
// the last title that passed through here. If the key is refused, the exception leaves the earlier
// one in place.
QString TFxBancoBanese::MontarCodigoBarras(const TFxTitulo& titulo) {
    fASBACE = CalcularCampoASBACE(titulo);
    // Without its check digit the code has 43 digits: 4 of bank and currency, 4 of due factor, 10
    // of amount and 25 of key.
    const QString texto = QStringLiteral("0479") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") + fASBACE;
    // The check digit is computed over the 43 digits and then inserted as the fifth, which makes
    // 44.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// The account digit follows the account with no separator: agency 14, account 12345 and digit 6
// print 14/000123456.
QString TFxBancoBanese::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('/') + ContaOitoDigitos(c.Conta()) + c.ContaDigito;
}

QString TFxBancoBanese::CodigoTipoPagador(const TFxTitulo& titulo) {
    switch (titulo.Sacado.TipoPessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("99");
    }
}

// The presence of a guarantor is decided by the CNPJ/CPF, so one with only a name gets 0. Segment
// Q of CNAB 240 decides by the name instead.
QString TFxBancoBanese::CodigoTipoAvalista(const TFxTitulo& titulo) {
    const TFxSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    if (a.CNPJCPF.trimmed().isEmpty()) {
        return QStringLiteral("0");
    }
    switch (a.TipoPessoa) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        default:
            return QStringLiteral("9");
    }
}

// A protest date after the due date takes all four positions and the two typed instructions are
// ignored: 5 days between the dates give P605. Otherwise the instructions fill two digits each, so
// 7 and 12 give 0712.
QString TFxBancoBanese::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        return QStringLiteral("P6") +
               CampoNumerico(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                             "dias de protesto");
    }
    return CampoNumerico(titulo.Instrucao1.trimmed(), 2, "primeira instrução") +
           CampoNumerico(titulo.Instrucao2.trimmed(), 2, "segunda instrução");
}

// The remittance number is not used in this header. The entries give first column and width, so
// {27, 11} is columns 27 to 37; they are laid over the fields common to CNAB 400 headers.
void TFxBancoBanese::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("header CNAB 400")),
        CamposHeaderRemessa400(c.Nome, platform::base::DateTimeToTDateTime(FxBoleto().Agora())),
        {
            {27, 11, Num, SomenteNumeros(c.Conta()), "conta"},
            {38, 9, Brancos},
            {77, 3, Fixo, "047", "banco"},
            {80, 8, Fixo, "BANESE  ", "nome do banco"},
            {88, 7, Brancos},
        }));
}

void TFxBancoBanese::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // One lookup supplies both emission fields, columns 143-147 and 148-149, so the two always
    // agree. It comes before the append, so a refusal adds no line to the file.
    const EmissaoRemessa400 emissao = EmissaoPorResponsavel400(
        c.ResponEmissao, QStringLiteral("O campo emissão do boleto (posições 143 a 149) não tem "
                                        "código para boletos pré-emitidos pelo banco."));
    // The number the slip prints (its last 8 digits and the digit), then a zero.
    const QString nossoNumero = MontarCampoNossoNumero(titulo) + QChar('0');
    const bool multa = titulo.PercentualMulta > 0;
    // A discount date before 1 January 2000 counts as not filled in and is passed on as zero.
    const TDateTime dataDesconto =
        titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
            ? titulo.DataDesconto
            : TDateTime(0);
    // Only the first message line is sent, in the 40 columns from 352.
    const QString mensagem = titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem.at(0);

    using enum TipoCampoCnab;
    // The sequence number comes from the lines already in the list: with just the header there,
    // the first title is record 2. The header must therefore be appended first.
    const std::vector<CampoCnab> base = CamposDetalheComum400(
        &c, titulo, dataDesconto, CodigoTipoPagador(titulo), static_cast<int>(remessa.size()) + 1);
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            {18, 11, Num, SomenteNumeros(c.Conta()), "conta"},
            {29, 9, Brancos},
            {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
            {63, 10, Fixo, nossoNumero, "nosso número"},
            {73, 1, Fixo, multa ? "1" : "0", "código da multa"},
            // The fine is a rate: a fixed amount goes as its share of the document.
            {74, 9, Fixo,
             layout::Escalado(multa ? PercentualMultaSobreDocumento(titulo) : 0, 9, "multa"),
             "multa"},
            {83, 6, Brancos},
            {89, 4, Zeros},
            {93, 1, Fixo, CodigoTipoAvalista(titulo), "tipo de inscrição do avalista"},
            {94, 14, Inscricao, sacado.SacadoAvalista.CNPJCPF, "CNPJ/CPF do avalista"},
            {108, 1, Num, CodigoNumerico(titulo.Carteira(), 0), "carteira"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {127, 3, Zeros},
            {130, 10, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 3, Fixo, "047", "banco"},
            {143, 5, Fixo, emissao.agenciaCobradora, "emissão"},
            {148, 2, Fixo, emissao.emissao, "emissor"},
            {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
            {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
            {161, 1, Fixo, titulo.ValorMoraJuros > 0 ? "0" : "9", "código de juros"},
            {162, 12, Fixo, layout::Escalado(titulo.ValorMoraJuros, 12, "juros de mora"),
             "juros de mora"},
            {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
            {352, 40, Alfa, mensagem, "mensagem"},
            {392, 2, Fixo, "00", "prazo"},
            {394, 1, Fixo, "0", "moeda"},
        }));
}

void TFxBancoBanese::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// The beneficiary comes from the header and the first detail; LerDetalhes400 then hands each title
// to the function below, which fills it from its line.
void TFxBancoBanese::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString nome = header.Aparado(47, 30);
    const QString conta = header.Aparado(27, 11);
    // Both forms of the document end at column 17: a CPF takes 11 digits from 7, a CNPJ takes 14
    // from 4.
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    // The CNPJ/CPF and the account are compared by BeneficiarioRetorno.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        c.SetCNPJCPF(documento);
        c.SetConta(conta);
    }

    LerDetalhes400(*this, retorno, [&](LinhaRetorno& linha, TFxTitulo& titulo) {
        TFxTitulo* t = &titulo;
        // Comes first because the motive texts below are looked up by the occurrence type.
        LerOcorrenciaDetalhe400(*this, linha, *t, true);
        // Blank or "00" motives add nothing.
        for (int k = 0; k < 4; ++k) {
            // Four motives of two characters, at columns 378, 380, 382 and 384.
            const int pos = 378 + 2 * k;
            const QString motivo = linha.Copiar(pos, 2);
            if (motivo.trimmed().isEmpty() || motivo == QLatin1String("00")) {
                continue;
            }
            const int codigo = CodigoNumerico(motivo, -1);
            if (codigo < 0) {
                linha.Falhar(pos, 2, QStringLiteral("motivo não numérico"));
            }
            t->MotivoRejeicaoComando.append(motivo);
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, codigo));
        }
        // An empty date is passed over on ordinary lines, but a strict line has it read
        // regardless. The one date serves as occurrence, credit and write-off date.
        if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(111, 2);
            t->DataCredito = t->DataOcorrencia;
            t->DataBaixa = t->DataOcorrencia;
        }
        const QString especie = linha.Aparado(174, 2);
        if (especie.isEmpty()) {
            t->EspecieDoc = QStringLiteral("99");
        } else {
            // Codes 20 apart mean the same kind, so 1 and 21 are both DM. A blank field has
            // already become 99, while an unlisted code becomes DV.
            switch (CodigoNumerico(especie, 0)) {
                case 1:
                case 21:
                    t->EspecieDoc = QStringLiteral("DM");
                    break;
                case 2:
                case 22:
                    t->EspecieDoc = QStringLiteral("NP");
                    break;
                case 3:
                case 23:
                    t->EspecieDoc = QStringLiteral("NS");
                    break;
                case 4:
                case 24:
                    t->EspecieDoc = QStringLiteral("CS");
                    break;
                case 5:
                case 25:
                    t->EspecieDoc = QStringLiteral("RC");
                    break;
                case 10:
                case 30:
                    t->EspecieDoc = QStringLiteral("LC");
                    break;
                case 11:
                case 31:
                    t->EspecieDoc = QStringLiteral("DS");
                    break;
                default:
                    t->EspecieDoc = QStringLiteral("DV");
                    break;
            }
        }
        if (linha.Inteiro(147, 6, 0) > 0 || linha.Estrita()) {
            const TDateTime v = linha.Data(147, 2);
            // A zero date would otherwise be stored as the due date.
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        LerValoresDocumento400(linha, *t);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        // The line's received amount, columns 254 to 266, fills both fields.
        t->ValorPago = t->ValorRecebido;
        // Takes the 8 digits of the number alone. The remittance writes the check digit right
        // after them, at column 71, and CalcularDigitoVerificador works it out again from the
        // number.
        t->SetNossoNumero(linha.Copiar(63, 8));
        t->SetCarteira(linha.Copiar(108, 1));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->CodigoLiquidacao = linha.Copiar(83, 2);
        t->CodigoLiquidacaoDescricao =
            CodigoLiquidacaoDescricao(CodigoNumerico(t->CodigoLiquidacao, 0));
    });
}

}  // namespace banking
