// The FEBRABAN frame of a CNAB 240 return several layouts share: file header and the titles
// of segments T and U.
#include "banking/boleto/core/fx_banco_segmentos240.h"

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// Reads fixed positions of the header line, counted from 1, into the component. The date and file
// number are taken on each call, while Cedente() is written only when LeCedenteRetorno is set.
LinhaRetorno TFxBancoSegmentos240::LerCabecalhoRetorno240(const QStringList& retorno,
                                                          const CabecalhoRetorno240& cabecalho) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 1, fpNumero);
    // With dataConferida the eight digits at 144 are first read as one integer: 05032024 is above
    // 0 and is parsed as a date, while 00000000 leaves DataArquivo at 0. Without it the date is
    // parsed whatever the field holds.
    boleto.DataArquivo = !cabecalho.dataConferida        ? header.Data(144, 146, 148, 4)
                         : header.Inteiro(144, 8, 0) > 0 ? header.Data(144, 4)
                                                         : TDateTime(0);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file.
    if (boleto.LeCedenteRetorno) {
        const QString documento = layout::Documento(header.Copiar(19, 14));
        // Only the character 1 means pFisica; any other content at 18, a blank included, gives
        // pJuridica.
        const TFxPessoa tipo = header.Copiar(18, 1) == QLatin1String("1") ? pFisica : pJuridica;
        // The kind is set once per call, either ahead of the name and document or after both, so
        // the setters of the beneficiary run in the order the layout asks for.
        if (cabecalho.tipoAntesDoNome) {
            c.SetTipoInscricao(tipo);
        }
        c.Nome = header.Aparado(73, 30);
        c.SetCNPJCPF(documento);
        if (!cabecalho.tipoAntesDoNome) {
            c.SetTipoInscricao(tipo);
        }
    }
    return header;
}

// Runs in the middle of the segment T callback, before the reasons and the document number
// fallback. An override replaces the whole step, so it has to set the nosso número too, which that
// fallback reads.
void TFxBancoSegmentos240::LerSegmentoT240(LinhaRetorno& linha, TFxTitulo& titulo,
                                           const SegmentosRetorno240& segmentos) {
    LerVencimentoEValorSegmentoT240(linha, titulo, 78, 4);
    titulo.SetNossoNumero(linha.Copiar(segmentos.posNossoNumero, segmentos.lenNossoNumero));
}

// Hands two callbacks to LerTitulosSegmentos240, one for the segment T and one for what follows
// it. The second relies on the OcorrenciaOriginal.Tipo that the first left in the same title.
void TFxBancoSegmentos240::LerTitulosRetorno240(const QStringList& retorno,
                                                const SegmentosRetorno240& segmentos) {
    LerTitulosSegmentos240(
        *this, retorno,
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            // Read first because both the strictness of the line and the description of each
            // reason depend on the occurrence type.
            titulo.OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0)));
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo));
            titulo.SeuNumero = linha.Copiar(106, 25);
            titulo.NumeroDocumento = linha.Copiar(segmentos.posNumeroDocumento, 15);
            titulo.SetCarteira(linha.Copiar(58, segmentos.lenCarteira));
            LerSegmentoT240(linha, titulo, segmentos);
            // Five reasons of two characters: from 214 they start at 214, 216, 218, 220 and 222. A
            // blank slot is skipped and does not end the loop, so a reason after a gap still
            // counts.
            for (int k = 0; k < 5; ++k) {
                const int pos = segmentos.posMotivos + 2 * k;
                const QString motivo = linha.Copiar(pos, 2);
                if (motivo.trimmed().isEmpty()) {
                    continue;
                }
                const int codigo = CodigoNumerico(motivo, segmentos.motivosEstritos ? -1 : 0);
                if (codigo < 0) {
                    linha.Falhar(pos, 2, QStringLiteral("motivo não numérico"));
                }
                // Text and description are appended together, so the same index in both lists
                // speaks of the same reason.
                titulo.MotivoRejeicaoComando.append(motivo);
                titulo.DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, codigo));
            }
            if (segmentos.numeroDocumentoDoNossoNumero &&
                titulo.NumeroDocumento.trimmed().isEmpty()) {
                titulo.NumeroDocumento = titulo.NossoNumero();
            }
        },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            // Segments other than T and U (the PIX segment Y among them) are not read where only
            // a U completes the title; a segment before any T is never read.
            if (segmentos.apenasU && linha.Copiar(14, 1) != QLatin1String("U")) {
                return;
            }
            // A nonzero amount at 78 makes the line strict even when the occurrence is not a
            // settlement.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                             linha.Inteiro(78, 15, 0) != 0);
            if (segmentos.pagoERecebido) {
                LerValoresSegmentoU240(linha, titulo);
            } else {
                LerEncargosSegmentoU240(linha, titulo);
                // The single amount at 78 fills both the received and the paid value.
                titulo.ValorRecebido = linha.Valor(78, 15);
                titulo.ValorPago = titulo.ValorRecebido;
                if (segmentos.outrasDespesas) {
                    titulo.ValorOutrasDespesas = linha.Valor(108, 15);
                }
                titulo.ValorOutrosCreditos = linha.Valor(123, 15);
            }
            LerDatasSegmentoU240(linha, titulo, 8);
        });
}

}  // namespace banking
